/*
 * Builds four kinds of smashable prop and places them in a scene. Each builder collects pieces in
 * a PropModel, and Assembled also joins them into one mesh, `whole`. AddSmashableProp shows the
 * whole and hangs the pieces under it as inactive chunks in the same poses, so that they fit when
 * they take its place. RegisterSmashableProps must come first, because the models are looked up by
 * the paths it registers.
 */
#include "content/props/smashable_props.h"

#include "app/layers.h"
#include "content/sounds/sounds.h"
#include "engine/particles/particle_system.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/resources.h"
#include "gameplay/props/smashable_object.h"

namespace qv {
namespace {

constexpr float kVisibleTo = 140;  // m

// A prop is the sum of its pieces.
struct PropModel {
  struct Piece {
    std::shared_ptr<Mesh> mesh;
    Pose pose;
  };

  std::string name;
  Color dust;
  float pieceMass;  // kg
  std::shared_ptr<Material> material = std::make_shared<Material>();
  std::vector<Piece> pieces;
  std::shared_ptr<Mesh> whole;

  void Add(const MeshBuilder& shape, Vec3 position, Quat rotation = {}) {
    pieces.push_back({shape.Build(), {position, rotation}});
  }

  void AddBox(Vec3 size, Color color, Vec3 position, Quat rotation = {}) {
    MeshBuilder box;
    box.Box({}, size, {color});
    Add(box, position, rotation);
  }

  PropModel Assembled() {
    MeshBuilder all;
    for (const auto& [mesh, pose] : pieces) all.Append(*mesh, Placement(pose.position, pose.rotation));
    whole = all.Build();
    // This moves the contents out of the model, so it must be the last call on it.
    return std::move(*this);
  }
};

// Planks in a frame, braced from corner to corner. It faces +z.
MeshBuilder CrateSide(float size) {
  constexpr Color kPlank = Color::Hex(0xC8924E), kBatten = Color::Hex(0x8F5E2C);
  constexpr float kBroad = 0.13f;
  MeshBuilder side, brace;
  for (int i = 0; i < 4; ++i) {
    side.Box({0, size * (float(i) - 1.5f) / 4, 0}, {size - 0.04f, size / 4 - 0.015f, 0.03f},
             {kPlank.Shaded(i % 2 ? 1 : 0.9f)});
  }
  for (const float edge : {(kBroad - size) / 2, (size - kBroad) / 2}) {
    side.Box({edge, 0, 0.03f}, {kBroad, size, 0.04f}, {kBatten});
    side.Box({0, edge, 0.03f}, {size - 2 * kBroad, kBroad, 0.04f}, {kBatten});
  }
  // The brace is longer than the way between the inner corners, 1.5 against 1.4 m on the larger
  // crate, so its ends run into the battens. Its front, at 0.04, stays 1 cm behind theirs and does
  // not show through.
  brace.Box({0, 0, 0.025f}, {1.2f * size, kBroad, 0.03f}, {kBatten});
  side.Append(brace, Placement({}, Euler(0, 0, 45)));
  return side;
}

PropModel Crates() {
  PropModel model{"Crates", Color::Hex(0xC9A872), 17};
  const auto addCrate = [&](float size, float x, float yaw) {
    const MeshBuilder side = CrateSide(size);
    for (const Vec3& facing : {Vec3(0, 0, 0), Vec3(0, 90, 0), Vec3(0, 180, 0), Vec3(0, 270, 0), Vec3(-90, 0, 0)}) {
      // The crate's own yaw is applied after the facing, so its five sides turn together as one
      // box, and `turn * kForward` pushes each out from the middle.
      const Quat turn = Euler(0, yaw, 0) * Euler(facing);
      model.Add(side, Vec3(x, size / 2, 0) + turn * kForward * (size / 2 - 0.04f), turn);
    }
  };
  addCrate(1.25f, -0.55f, 0);
  addCrate(0.85f, 0.7f, 20);
  return model.Assembled();
}

PropModel Drums() {
  constexpr float kRadius = 0.33f, kHalf = 0.48f;
  PropModel model{"Drums", Color::Hex(0x9AA0A8), 19};
  model.material->shading = Shading::Glossy;
  const auto addDrum = [&](Vec3 foot, uint32_t paint) {
    MeshBuilder drum, lid;
    drum.Lathe({{0, -kHalf}, {kRadius, -kHalf}, {kRadius, -0.18f}, {kRadius + 0.02f, -0.15f}}, 10,
               {Color::Hex(paint), 0.5f});
    drum.Lathe({{kRadius + 0.02f, -0.15f}, {kRadius, -0.12f}, {kRadius, 0.12f}, {kRadius + 0.02f, 0.15f}}, 10,
               {Color::Hex(0xEEEEE8), 0.5f});
    // The top dips 0.25 m towards its middle, under the separate lid.
    drum.Lathe({{kRadius + 0.02f, 0.15f}, {kRadius, 0.18f}, {kRadius, kHalf}, {0, kHalf - 0.25f}}, 10,
               {Color::Hex(paint), 0.5f});
    lid.Lathe({{0, -0.02f}, {kRadius + 0.015f, -0.02f}, {kRadius + 0.015f, 0.02f}, {0, 0.02f}}, 10,
              {Color::Hex(0xA8AEB6), 0.6f, 0.7f});
    model.Add(drum, foot + kUp * kHalf);
    model.Add(lid, foot + kUp * (2 * kHalf + 0.02f));
  };
  addDrum({-0.38f, 0, 0}, 0xD8362A);
  addDrum({0.38f, 0, 0}, 0x1F66C9);
  // A height of 1 is where the lower lids end: 2 * 0.48 + 0.02 + 0.02.
  addDrum({0, 1, 0}, 0xF2B705);
  return model.Assembled();
}

// The cracks run from one point of the pane to its edges.
PropModel GlassScreen() {
  constexpr Color kFrame = Color::Hex(0x39414D);
  // It has to lie inside the edge, or the shards would overlap.
  constexpr Vec2 kImpact{0.15f, 1.05f};
  constexpr Vec2 kEdge[] = {{-1, 0.2f}, {-1, 1.2f}, {-1, 2}, {-0.1f, 2}, {1, 2}, {1, 0.9f}, {1, 0.2f}, {0.2f, 0.2f}};
  PropModel model{"Glass Screen", Color::Hex(0xD6F2FF), 18};
  model.material->shading = Shading::Glossy;
  for (size_t i = 0; i < std::size(kEdge); ++i) {
    // `middle` is the centre of the triangle. The shard is drawn around it and then put back
    // there, so that its chunk has its origin in the glass and not at the foot of the screen. The
    // last corner wraps to the first, which closes the pane with 8 shards.
    const Vec2 from = kEdge[i], to = kEdge[(i + 1) % std::size(kEdge)], middle = (from + to + kImpact) / 3.f;
    MeshBuilder shard;
    shard.Extrude({kImpact - middle, from - middle, to - middle}, -0.02f, 0.02f,
                  {Color::Hex(0x86CDE0).Shaded(1 - 0.04f * float(i % 3)), 1, 0.35f});
    model.Add(shard, {middle, 0});
  }
  for (const float x : {-1.05f, 1.05f}) model.AddBox({0.1f, 2.05f, 0.1f}, kFrame, {x, 1.025f, 0});
  model.AddBox({2.3f, 0.1f, 0.16f}, kFrame, {0, 2.1f, 0});
  return model.Assembled();
}

PropModel Wall() {
  constexpr Vec3 kBlock{0.62f, 0.34f, 0.42f};
  PropModel model{"Wall", Color::Hex(0xBDB6A8), 22};
  RandomStream random;
  for (int course = 0; course < 3; ++course) {
    for (int block = 0; block < 4 - course; ++block) {
      // The courses have 4, 3 and 2 blocks, centred. The first runs from -1.5 to 1.5 and the
      // second from -1 to 1, so the joints of one lie under the middles of the next.
      const Vec3 place{float(block) - float(3 - course) / 2, float(course) + 0.5f, 0};
      model.AddBox(kBlock - Vec3(0.035f, 0.012f, 0), Color::Hex(0xB0A898).Shaded(random.Range(0.75f, 1.1f)),
                   place * kBlock, Euler(0, random.Range(-5.f, 5.f), 0));
    }
  }
  return model.Assembled();
}

std::string ModelPath(PropMaterial material) { return fmt::format("Props/{}", int(material)); }

BoxCollider& AddBoxAround(Object& object, const Mesh& mesh) {
  // The least size of 0.08 m thickens the boxes of flat pieces, such as a shard of glass that is
  // only 0.04 m deep.
  return object.Add<BoxCollider>(mesh.LocalBounds().Centre(), glm::max(mesh.LocalBounds().Size(), Vec3(0.08f)));
}

Object& AddChunk(Object& prop, const PropModel& model, const PropModel::Piece& piece) {
  Object& chunk = prop.AddChild("Chunk", piece.pose.position, piece.pose.rotation);
  chunk.SetActive(false);
  chunk.SetLayer(Layer::Debris);
  chunk.Add<MeshRenderer>(piece.mesh, model.material);
  chunk.Add<Body>().mass = model.pieceMass;
  AddBoxAround(chunk, *piece.mesh).bounce = 0.25f;
  return chunk;
}

void AddDust(SmashableObject_new& prop, Color color) {
  auto& dust = prop.Owner().AddChild("Dust", kUp * 0.6f, LookRotation(kUp, kForward)).Add<ParticleSystem>();
  dust.capacity = 14;
  dust.emission = {
      .lifetime = 1.1f, .speed = 4, .size = 1.6f, .coneAngle = 85, .radius = 0.6f, .color = color.WithAlpha(0.5f)};
  dust.sizeOverLife = {{0, 0.5f}, {1, 1.4f}};
  dust.drag = 3;
  prop.effects = {dust.Owner()};
  // `dust` refers to the component and not to a local, so the lambda can still use it after this
  // function returns. It throws all 14 particles at once.
  prop.OnObjectDestructed.Subscribe(dust, [&dust] { dust.Burst(dust.capacity); });
}

void AddBreakSounds(Scene& scene) {
  auto& sounds = scene.Add("Breakable Audio Manager").Add<BreakableAudioManager>();
  sounds.woodBreakSound = SoundNamed("Break/Wood");
  sounds.metalBreakSound = SoundNamed("Break/Metal");
  sounds.glassBreakSound = SoundNamed("Break/Glass");
  sounds.stoneBreakSound = SoundNamed("Break/Stone");
  sounds.output = MixerNamed("Environment");
}

}  // namespace

void RegisterSmashableProps() {
  Physics::SetLayersCollide(Layer::Debris, Layer::PlayerCar, false);  // or a plank would jack the car up
  Resources::Add<PropModel>(ModelPath(PropMaterial::Wood), Crates);
  Resources::Add<PropModel>(ModelPath(PropMaterial::Metal), Drums);
  Resources::Add<PropModel>(ModelPath(PropMaterial::Glass), GlassScreen);
  Resources::Add<PropModel>(ModelPath(PropMaterial::Stone), Wall);
}

Object& AddSmashableProp(Scene& scene, PropMaterial material, Vec3 ground, float yaw) {
  // One manager serves a whole scene. Searching the roots is enough, because AddBreakSounds adds
  // it as a root.
  if (std::ranges::none_of(scene.Roots(), &Object::Get<BreakableAudioManager>)) AddBreakSounds(scene);
  const PropModel& model = *Resources::Keep<PropModel>(ModelPath(material));
  Object& object = scene.Add(model.name, ground, Euler(0, yaw, 0));
  object.SetLayer(Layer::Prop);
  object.Add<MeshRenderer>(model.whole, model.material).visibleTo = kVisibleTo;
  // As a trigger it does not hold a car up. The solid boxes are those of the chunks.
  AddBoxAround(object, *model.whole).isTrigger = true;

  auto& prop = object.Add<SmashableObject_new>();
  prop.breakType = material;
  for (const PropModel::Piece& piece : model.pieces) prop.chunks.emplace_back(AddChunk(object, model, piece));
  AddDust(prop, model.dust);
  return object;
}

}  // namespace qv
