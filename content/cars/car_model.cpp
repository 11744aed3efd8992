/*
 * Turns a car's design file into meshes and materials. The constructor reads the design and
 * livery, has the coachwork built, and sorts its surfaces by finish into pieces, each with a
 * fitting material. The wheel methods fit standard wheel parts to the car's size, and Pieces joins
 * body, wheels and shadow into one placed list in a chosen colour. Callers get a shared model
 * through Keep, so its meshes and materials must not be changed for the sake of one car.
 */
#include "content/cars/car_model.h"

#include "content/cars/modeller/interior.h"
#include "content/cars/modeller/shapes.h"
#include "content/cars/parts/car_part.h"
#include "content/cars/parts/wheels.h"
#include "engine/core/service.h"
#include "engine/scene/resources.h"

namespace qv {
namespace {

constexpr float kIdleTailGlow = 0.55f;  // tail lamps are never quite dark

// Opacity falls with distance from uv (0, 0), so that corner of the texture is the dark middle of
// the shadow, and it is clear before uv reaches 1.
struct ShadowMaterial {
  static constexpr IVec2 kSize{32, 32};

  // A quarter of a disc, which the mesh stretches into a rounded rectangle.
  static Color Shade(Vec2 uv) { return kWhite.WithAlpha(0.86f * SmoothStep(0.97f, 0.1f, glm::length(uv))); }

  std::shared_ptr<Material> material = std::make_shared<Material>(
      Material{.name = "Shadow",
               .shading = Shading::Unlit,
               .blend = Blend::Alpha,
               .color = kBlack,
               .texture = Texture::Painted(kSize, [] { return Bitmap::Paint(kSize, Shade); }, {.mipmaps = false}),
               .decal = true,
               .order = -1});
};

// On the ground, with an edge that fades from `inside` the body's outline to `outside` it.
std::shared_ptr<Mesh> SoftPatch(const Bounds& body, float inside, float outside) {
  constexpr float kHeight = 0.015f;
  // For a body from x = -0.9 to 0.9, with 0.42 inside and 0.5 outside, the columns stand at -1.4,
  // -0.48, 0.48 and 1.4. The body must be wider and longer than twice `inside`, or the inner
  // columns or rows would cross.
  const std::array xs{body.min.x - outside, body.min.x + inside, body.max.x - inside, body.max.x + outside};
  const std::array zs{body.min.z - outside, body.min.z + inside, body.max.z - inside, body.max.z + outside};
  MeshBuilder patch;
  for (uint32_t row = 0; row < 4; ++row) {
    for (uint32_t column = 0; column < 4; ++column) {
      // Rows and columns 0 and 3 get uv 1 and the inner ones 0, so the middle cell is evenly dark,
      // the side cells fade one way and the corner cells show the quarter disc.
      patch.vertices.push_back({{xs[column], kHeight, zs[row]}, kUp, {column % 3 == 0, row % 3 == 0}, kPainted});
      const uint32_t at = 4 * row + column;
      // Cell 0 gives triangles 0, 4, 5 and 0, 5, 1, which face up. The last row and column start
      // no cell.
      if (row < 3 && column < 3) patch.indices.insert(patch.indices.end(), {at, at + 4, at + 5, at, at + 5, at + 1});
    }
  }
  return patch.Build();
}

Portrait::Piece Underglow(const Bounds& body) {
  // A copy, because the shadows go on using the original, which must stay black and alpha-blended.
  Material glow = *Service<ShadowMaterial>().material;
  glow.name = "Underglow";
  glow.blend = Blend::Additive;
  glow.color = kWhite;
  glow.order = 0;
  return {SoftPatch(body, 0.8f, 0.9f), std::make_shared<Material>(std::move(glow))};
}

// A splitter, side skirts and a rear lip.
MeshBuilder BodyKit(const CarDesign& design) {
  const Hull& body = design.body;
  MeshBuilder kit;
  // Sweeps a section of four points along the body's outline between two chart positions. Where
  // `fullness` is 0 the lower three points meet at the root, which closes the lip's end.
  const auto addLip = [&](float from, float to) {
    constexpr int kSteps = 10;
    MeshBuilder::Rows rows;
    for (int step = 0; step <= kSteps; ++step) {
      const float along = Lerp(from, to, float(step) / kSteps);
      const Vec2 plan = body.Plan(along, 0.6f);
      // It runs out into the body, except where it meets its mirror image.
      const float fullness = step % kSteps == 0 && plan.x > 0 ? 0 : 1;
      const Vec3 root(plan.x, body.bottom(plan.y), plan.y);
      const Vec3 out = 0.06f * fullness * glm::normalize(Vec3(plan.x, 0, plan.y * 0.3f));
      rows.push_back(
          {root - out, root + out - kUp * 0.035f * fullness, root + out - kUp * 0.012f * fullness, root + kUp * 0.04f});
    }
    kit.Grid(rows, [](int, int column) { return column == 1 ? Finish::kAccent : Finish::kCarbon; });
  };
  // Turns a z on the flank into a chart position by linear interpolation: if the outline has z =
  // 1.5 at 2 and -1.5 at 3, then z = 0 gives 2.5.
  const auto alongFlank = [&](float z) { return 2 + InverseLerp(body.Plan(2, 0.6f).y, body.Plan(3, 0.6f).y, z); };
  const float arch = design.wheels.radius + design.wheels.gap;
  addLip(0, 1.85f);
  // The skirt runs from behind the front wheel arch to just ahead of the rear one.
  addLip(alongFlank(design.wheels.axles.front() - arch), alongFlank(design.wheels.axles.back() + arch));
  addLip(3.2f, Hull::kChartEnd);
  kit.MirrorX();
  return kit;
}

// The surfaces of one finish, handed over to a material.
Portrait::Piece Separate(const MeshBuilder& whole, const Surface& finish, Material material, float glow = 0) {
  MeshBuilder part = Select(whole, [&](const Surface& surface) { return surface == finish; });
  // The selection went by finish, which is no longer needed; marking the vertices painted leaves
  // the colour to the material.
  for (Vertex& vertex : part.vertices) vertex.surface = {.glow = glow, .painted = true};
  return {part.Build(), std::make_shared<Material>(std::move(material))};
}

Material LampMaterial(const Surface& finish) {
  return {.name = "Lamp",
          .shading = Shading::Glossy,
          .color = finish.color,
          .smoothness = finish.gloss,
          .emission = finish == Finish::kHead ? finish.color : Color::Hex(0xFF1A14)};
}

// What remains once paint, glass and lamps are taken. A finish that gets a piece of its own must
// be excluded here as well, or its surfaces would be drawn twice.
bool IsTrim(const Surface& surface) {
  return !surface.painted && surface != Finish::kGlass && surface != Finish::kHead && surface != Finish::kTail &&
         surface != Finish::kBrake;
}

}  // namespace

CarModel::CarModel(const std::string& name) : file(ReadCarFile(name)), design(file.As<CarDesign>()) {
  const Json look = file["livery"];
  look["paint"].Read(livery.paint);
  look["rim"].Read(livery.rim);
  look["rimSize"].Read(livery.rimSize);
  look["rimColor"].Read(livery.rimColor);
  // Rims count from 1 but sizes from 0, so the greatest size allowed is kRimSizes - 1.
  if (livery.rim < 1 || livery.rim > Wheels::kRimStyles || livery.rimSize < 0 || livery.rimSize >= Wheels::kRimSizes) {
    look.Reject("must name a rim that exists");
  }

  Coachwork work = BuildCoachwork(design, Detail::Full);
  // The furniture has to join the mesh before the selections below, which sort its surfaces along
  // with the body's.
  work.mesh.Append(Interior::Furniture(design));
  mounts = work.mounts;
  // Paint, trim, cabin trim and the middle and far meshes all point to this one material.
  const auto paintMaterial = std::make_shared<Material>(PaintMaterial(livery.paint));
  paint = {Select(work.mesh, [](const Surface& surface) { return surface.painted; }).Build(), paintMaterial};
  trim = {Select(work.mesh, IsTrim).Build(), paintMaterial};
  // The lining is copied in, not moved, because the fittings below need it again.
  work.cabinTrim.Append(work.lining);
  cabinTrim = {work.cabinTrim.Build(), paintMaterial};
  glass = Separate(work.mesh, Finish::kGlass,
                   {.name = "Glass",
                    .shading = Shading::Glossy,
                    .blend = Blend::Alpha,
                    .color = Finish::kGlass.color.WithAlpha(0.6f),
                    .smoothness = 1});
  headLamps = Separate(work.mesh, Finish::kHead, LampMaterial(Finish::kHead), 0.15f);
  tailLamps = Separate(work.mesh, Finish::kTail, LampMaterial(Finish::kTail), kIdleTailGlow);
  brakeLamps = Separate(work.mesh, Finish::kBrake, LampMaterial(Finish::kBrake));
  shadow = ShadowUnder(mounts.body);
  underglow = Underglow(mounts.body);
  fittings = Interior::Fittings(design, work.lining).Build();
  bodyKit = BodyKit(design).Build();
  middle = {BuildCoachwork(design, Detail::Near).mesh.Build(), paintMaterial};
  far = {FarModel(design).Build(), paintMaterial};
  // Stays null for a car without pop-up lamps, which is what CarBody and Pieces test for.
  if (design.popUpLamp) popUpLamp = work.popUpLamp.Build();
}

// Finds what RegisterCar added under the same path, such as "Cars/coupe/Model". Callers have to
// check for null.
const CarModel* CarModel::Keep(const std::string& vehiclePath) {
  return Resources::Keep<CarModel>(ResourcePath(vehiclePath));
}

std::array<CarModel::WheelPlace, 4> CarModel::WheelPlaces() const {
  const auto place = [&](float axle, float side) {
    // A hub stands one wheel radius high, so the tyre touches y = 0. The right wheels use the
    // parts unturned.
    return WheelPlace{{side * design.HalfTrack(axle), design.wheels.radius, axle},
                      side < 0 ? Euler(Wheels::kLeftTurn) : Quat()};
  };
  const float front = design.wheels.axles.front(), rear = design.wheels.axles.back();
  return {place(front, -1), place(front, 1), place(rear, -1), place(rear, 1)};
}

Vec3 CarModel::WheelScale() const {
  // Width scales x, along the axle, and the radius scales both y and z, so the wheel stays round.
  return {design.wheels.width / Wheels::kWidth, Vec2(design.wheels.radius / Wheels::kRadius)};
}

std::vector<Portrait::Piece> CarModel::WheelPieces() const {
  Portrait::Piece rim = PartPiece(Wheels::RimPath(livery.rim, livery.rimSize));
  // Copied before it is recoloured, since others may hold the material that PartPiece returned.
  rim.material = std::make_shared<Material>(*rim.material);
  rim.material->color = livery.rimColor;
  return {PartPiece(Wheels::TirePath(livery.rimSize)), rim, PartPiece(Wheels::kDiskPath),
          PartPiece(Wheels::kCalliperPath)};
}

// Gives 8 body pieces and 4 parts for each of 4 wheels, 24 in all, or 26 with pop-up lamps. Only
// the paint and the pop-ups take `color`.
std::vector<Portrait::Piece> CarModel::Pieces(Color color, const Mat4& placement) const {
  const auto painted = std::make_shared<Material>(PaintMaterial(color));
  std::vector<Portrait::Piece> pieces{
      {paint.mesh, painted}, trim, cabinTrim, glass, headLamps, tailLamps, brakeLamps, shadow};
  for (const Portrait::Piece& part : WheelPieces()) {
    for (const auto& [hub, turn] : WheelPlaces())
      pieces.push_back({part.mesh, part.material, Placement(hub, turn, WheelScale())});
  }
  if (popUpLamp) {
    for (const Vec3& side : {Vec3(1), Vec3(-1, 1, 1)}) {
      // Here the lamps are pitched by kPopUpPitch about their hinges, whereas CarBody leaves them
      // shut.
      pieces.push_back(
          {popUpLamp, painted, Placement(mounts.popUpHinge * side, Euler(Coachwork::kPopUpPitch, 0, 0), side)});
    }
  }
  // The car's placement multiplies from the left, so it acts after a piece's own position within
  // the car.
  for (Portrait::Piece& piece : pieces) piece.placement = placement * piece.placement;
  return pieces;
}

MeshBuilder FarModel(const CarDesign& design) {
  MeshBuilder model;
  // With no arches to stand in, the wheels stand just proud of the body.
  for (const float axle : design.wheels.axles) {
    model.Append(Wheels::Plain(design.wheels.radius, design.wheels.width, true),
                 Placement({design.HalfTrack(axle) + 0.02f, design.wheels.radius, axle}));
  }
  // Only the wheels of one side exist so far. The body is appended after the mirroring because it
  // is already whole and would otherwise be doubled.
  model.MirrorX();
  model.Append(BuildCoachwork(design, Detail::Far).mesh);
  return model;
}

Portrait::Piece ShadowUnder(const Bounds& body) {
  return {SoftPatch(body, 0.42f, 0.5f), Service<ShadowMaterial>().material};
}

}  // namespace qv
