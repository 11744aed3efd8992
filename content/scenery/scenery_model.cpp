/*
 * Turns a finished Scenery into shared meshes with distance bands, and builds objects from them on
 * demand. The constructor does the costly work once: by night it bakes lamplight into the
 * vertices, by day it makes a mesh of flat shadows, then it merges the layers into a few draws.
 * Show, Solidify and AddTo only read the result, so one model can serve many roots. Materials come
 * from a single SceneryMaterials service, and Show relies on that to recognise water.
 */
#include "content/scenery/scenery_model.h"

#include "app/layers.h"
#include "content/scenery/facades.h"
#include "content/scenery/lettering.h"
#include "engine/core/service.h"
#include "engine/physics/collider.h"
#include "engine/render/lens_flare.h"
#include "engine/render/light.h"
#include "engine/render/tiling_noise.h"
#include "gameplay/decorations/rotators.h"
#include "gameplay/decorations/surfaces.h"

namespace qv {
namespace {

constexpr float kSlewSpeed = 5;        // degrees a second
constexpr float kWallFriction = 0.1f;  // a car slides along a wall, and is not caught by it
constexpr float kFlatReach = 1.7f;     // shadows and lettering are seen this many times as far as other detail
constexpr float kRippleSize = 36;      // metres to one repeat
constexpr float kGrainSize = 14;       // likewise
constexpr float kCarLightRange = 22;
constexpr float kCarLightIntensity = 0.75f;
constexpr float kBrightestBake = 3;     // or what stands right by a lamp would be burnt white
constexpr float kRippleDrift = 0.012f;  // repeats a second

std::shared_ptr<Material> Shared(Material material) { return std::make_shared<Material>(std::move(material)); }

// The picture is brightest where the noise crosses zero, which draws thin wandering lines; away
// from them it falls to 0.84. The noise tiles, so the repeats join without a seam.
std::shared_ptr<Texture> Ripples() {
  static constexpr IVec2 kSize{128};
  const auto paint = [] {
    const TilingNoise noise(6, 3, 5);
    return Bitmap::Paint(
        kSize, [&](Vec2 uv) { return kWhite.Shaded(0.84f + 0.16f * SmoothStep(0.2f, 0, std::abs(noise(uv)))); });
  };
  return Texture::Painted(kSize, paint, {.repeat = true});
}

// Coarse blotches and finer grit are laid around a brightness of 0.94, the grit with the stronger
// weight.
std::shared_ptr<Texture> Grain() {
  static constexpr IVec2 kSize{256};
  const auto paint = [] {
    const TilingNoise blotches(5, 2, 8), grit(64, 2, 9);
    return Bitmap::Paint(kSize,
                         [&](Vec2 uv) { return kWhite.Shaded(0.94f + 0.035f * blotches(uv) + 0.06f * grit(uv)); });
  };
  return Texture::Painted(kSize, paint, {.repeat = true});
}

struct SceneryMaterials {
  std::shared_ptr<Material> matte = Shared({.name = "Scenery"});
  std::shared_ptr<Material> ground = Shared({.name = "Ground", .shading = Shading::Ground});
  std::shared_ptr<Material> grainyGround =
      Shared({.name = "Grainy ground", .shading = Shading::Ground, .texture = Grain(), .textureIsGrain = true});
  std::shared_ptr<Material> dayFacades = Shared({.name = "Facades", .texture = Kit::FacadeTexture(false)});
  std::shared_ptr<Material> nightFacades = Shared({.name = "Lit facades", .texture = Kit::FacadeTexture(true)});
  std::shared_ptr<Material> water = Shared({.name = "Water", .shading = Shading::Ground, .texture = Ripples()});
  std::shared_ptr<Material> lettering =
      Shared({.name = "Lettering", .blend = Blend::Alpha, .texture = Kit::LetteringTexture(), .decal = true});
  std::shared_ptr<Material> shadows =
      Shared({.name = "Shadows", .shading = Shading::Unlit, .blend = Blend::Alpha, .decal = true, .order = -1});
};

// Squaring roughly undoes the display gamma, so that light can be added up: 0.5 becomes 0.25.
// BakeLamps takes the square root to get back to a colour.
Vec3 LightOf(Color color) { return Vec3(color.r, color.g, color.b) * Vec3(color.r, color.g, color.b); }

// Sums the lamps in linear light, each fading smoothly to nothing at its range. For a white lamp
// of intensity 11 and range 14.5, 9.8 m straight above level ground, `left` is 0.54 and the sum 11
// * 0.295 = 3.25, which the last line brings down to 3.
Vec3 LampLightAt(const Vertex& vertex, std::span<const Scenery::Lamp> lamps) {
  Vec3 sum;
  for (const Scenery::Lamp& lamp : lamps) {
    const Vec3 towards = lamp.position - vertex.position;
    const float left = 1 - glm::dot(towards, towards) / (lamp.range * lamp.range);
    if (left <= 0) continue;
    // The 0.3 lets light wrap around a little, so faces turned slightly away from a lamp are not
    // black.
    const float facing = Clamp01(0.3f + 0.7f * glm::dot(NormalizedOrZero(towards), vertex.normal));
    sum += LightOf(lamp.color) * (lamp.intensity * left * left * facing);
  }
  // All channels are divided by the same number, so the cap dims the light without changing its
  // hue.
  return sum / std::max({1.f, sum.r / kBrightestBake, sum.g / kBrightestBake, sum.b / kBrightestBake});
}

// Near and far models change over at the same moment only if their bounds are the same.
void ShareBounds(MeshBuilder& a, MeshBuilder& b) {
  Bounds bounds;
  for (const MeshBuilder* mesh : {&a, &b}) {
    for (const Vertex& vertex : mesh->vertices) bounds.Include(vertex.position);
  }
  // The two corners are vertices without indices: they draw nothing and only widen the bounds.
  // This must come before the meshes are built.
  for (MeshBuilder* mesh : {&a, &b}) mesh->vertices.insert(mesh->vertices.end(), {{bounds.min}, {bounds.max}});
}

// Flare and light are independent of each other. The light uses fixed range and intensity, not the
// lamp's own, and leaves out the Default and Asphalt layers.
void AddLamp(Object& object, const Scenery::Lamp& lamp) {
  if (lamp.glare > 0) {
    auto& flare = object.Add<LensFlare>();
    flare.color = lamp.color;
    flare.radius = lamp.glare;
  }
  if (lamp.lightsCars) {
    auto& light = object.Add<Light>();
    light.color = lamp.color;
    light.range = kCarLightRange;
    light.intensity = kCarLightIntensity;
    light.litLayers = ~MaskOf(Layer::Default, Layer::Asphalt);
  }
}

// Only x and z count, so the texture runs on unbroken across separate pieces of one mesh. At 36 m
// to a repeat, x = 72 gives u = 2.
void MapFromAbove(MeshBuilder& mesh, float metresPerRepeat) {
  for (Vertex& vertex : mesh.vertices) vertex.uv = Vec2(vertex.position.x, vertex.position.z) / metresPerRepeat;
}

Mat4 PlacementOf(const Siting& siting, Vec3 offset) {
  return Placement(siting.position + offset, Euler(0, siting.yaw, 0), Vec3(siting.scale));
}

}  // namespace

// A vertex has one colour and a glow in multiples of it, so the colour leans to the lamps' as far as they outshine the
// sky.
void BakeLamps(MeshBuilder& mesh, std::span<const Scenery::Lamp> lamps, const Atmosphere& air) {
  if (lamps.empty()) return;
  // The small constant keeps the division below sound under a black sky.
  const Vec3 ambient = (LightOf(air.zenith) + LightOf(air.horizon)) * 0.4f * air.ambientIntensity + 0.01f;
  for (Vertex& vertex : mesh.vertices) {
    Surface& surface = vertex.surface;
    // What glows by itself keeps its own glow and colour.
    if (surface.glow > 0) continue;
    const Vec3 light = LampLightAt(vertex, lamps);
    surface.glow = std::max({light.r, light.g, light.b});
    // The brightest channel stays as it is and the others drop. With ambient 0.1 and light (2, 1,
    // 0.5) the factors are 1, 0.72 and 0.53; with ambient 10 they are 1, 0.96 and 0.94, so under a
    // bright sky the colour hardly leans.
    const Vec3 lean = glm::sqrt((ambient + light) / (ambient + surface.glow));
    surface.color = surface.color * Color{lean.r, lean.g, lean.b};
  }
}

// `scenery` is the constructor's own copy, baked in place and then emptied layer by layer, so each
// layer must be finished before its `add`.
SceneryModel::SceneryModel(Scenery scenery, const Setting& setting)
    : solids(std::move(scenery.solids)), movingParts(std::move(scenery.movingParts)) {
  const SceneryMaterials& materials = Service<SceneryMaterials>();
  if (setting.night) {
    // The live lamps are picked before the neighbours' join the list. In the other order this
    // model would show flares and lights that belong to its neighbours.
    std::ranges::copy_if(scenery.lamps, std::back_inserter(liveLamps),
                         [](const auto& lamp) { return lamp.glare > 0 || lamp.lightsCars; });
    scenery.lamps.insert(scenery.lamps.end(), setting.lampsAround.begin(), setting.lampsAround.end());
    // Body is baked before it is appended to both detail and standIn, so the work is done once for
    // the two.
    for (MeshBuilder* mesh : {&scenery.ground, &scenery.body, &scenery.detail, &scenery.standIn, &scenery.water}) {
      BakeLamps(*mesh, scenery.lamps, setting.air);
    }
    // Facades get an even glow instead of baked light, to go with the lit texture chosen below.
    for (Vertex& vertex : scenery.facades.vertices) vertex.surface.glow = 1.3f;
  }
  MapFromAbove(scenery.water, kRippleSize);
  MapFromAbove(scenery.ground, kGrainSize);
  if (!scenery.floor.indices.empty()) floor = scenery.floor.Build();

  const auto add = [&](const char* name, MeshBuilder mesh, std::shared_ptr<Material> material, float from = 0,
                       float to = INFINITY) {
    // Tests the indices, not the vertices, since ShareBounds leaves vertices even in a mesh that
    // has nothing to draw.
    if (mesh.indices.empty()) return;
    const auto built =
        std::make_shared<Mesh>(std::move(mesh.vertices), std::move(mesh.indices), Mesh::Retained::Bounds);
    draws.push_back({name, {built, std::move(material)}, from, to});
  };
  // Near and far each contain the whole body, so only one of them is to be drawn at a time.
  scenery.detail.Append(scenery.body);
  scenery.standIn.Append(scenery.body);
  ShareBounds(scenery.detail, scenery.standIn);
  // With a reach of 170, near is drawn from 0 to 170 m, far from 170 m on, and lettering and
  // shadows up to 289 m.
  const float reach = setting.detailReach;
  add("Near", std::move(scenery.detail), materials.matte, 0, reach);
  add("Far", std::move(scenery.standIn), materials.matte, reach);
  add("Ground", std::move(scenery.ground), setting.grainyGround ? materials.grainyGround : materials.ground);
  add("Facades", std::move(scenery.facades), setting.night ? materials.nightFacades : materials.dayFacades);
  add("Water", std::move(scenery.water), materials.water);
  add("Lettering", std::move(scenery.lettering), materials.lettering, 0, reach * kFlatReach);
  // Flat shadows come from the sun, so a night model has none.
  if (!setting.night) {
    add("Shadows", Kit::Shadows(scenery.shadowCasters, setting.air, setting.shadedGround), materials.shadows, 0,
        reach * kFlatReach);
  }
}

void SceneryModel::Show(Object& root) const {
  const SceneryMaterials& materials = Service<SceneryMaterials>();
  for (const Draw& draw : draws) {
    Object& object = root.AddChild(draw.name);
    auto& renderer = object.Add<MeshRenderer>(draw.slot.mesh, draw.slot.material);
    renderer.visibleFrom = draw.visibleFrom;
    renderer.visibleTo = draw.visibleTo;
    // Water is known by its material, which works because the constructor took it from the same
    // service.
    if (draw.slot.material == materials.water) object.Add<AnimatedUVs>().speedY = kRippleDrift;
  }
  // This list is filled only by night, so by day no lamp objects are made.
  for (const Scenery::Lamp& lamp : liveLamps) AddLamp(root.AddChild("Lamp", lamp.position), lamp);
  for (const auto& [mesh, motion, siting] : movingParts) {
    Object& part = root.AddChild("Moving part", siting.position, Euler(0, siting.yaw, 0));
    part.SetLocalScale(Vec3(siting.scale));
    part.Add<MeshRenderer>(mesh, materials.matte);
    if (motion == Scenery::MovingPart::Motion::Slew) {
      part.Add<CraneRotate>(kSlewSpeed);
    } else {
      // The angle follows from the place, so it is the same each time the model is shown, and
      // parts with the same x start alike.
      part.Rotate(AngleAxis(siting.position.x * 7, kRight));  // out of step with its neighbours
      part.Add<WindRotate>();
    }
  }
}

// Independent of Show: a root can be given the colliders without the visible parts, or the
// reverse. Neither floor nor solids get a renderer.
void SceneryModel::Solidify(Object& root) const {
  if (floor) {
    Object& object = root.AddChild("Floor");
    object.SetLayer(Layer::Asphalt);
    object.Add<MeshCollider>(floor);
  }
  for (const Scenery::Solid& solid : solids) {
    Object& object = root.AddChild("Solid", solid.centre, solid.rotation);
    object.SetLayer(Layer::Barrier);
    object.Add<BoxCollider>(Vec3(), solid.size).friction = kWallFriction;
  }
}

void SceneryModel::AddTo(Portrait& portrait, Vec3 position) const {
  for (const Draw& draw : draws) {
    // Takes the view from close by: the far mesh starts at the detail reach and is left out,
    // provided that reach is above 0.
    if (draw.visibleFrom == 0) portrait.pieces.push_back({draw.slot.mesh, draw.slot.material, Placement(position)});
  }
  // Moving parts are not among the draws, so they are added here, at rest in their first position.
  for (const Scenery::MovingPart& part : movingParts) {
    portrait.pieces.push_back({part.mesh, Service<SceneryMaterials>().matte, PlacementOf(part.siting, position)});
  }
}

}  // namespace qv
