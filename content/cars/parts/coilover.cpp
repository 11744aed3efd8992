/*
 * Models a damper of lathed steel with a painted coil wound round it, and pictures it leaning
 * under the studio lights.
 */
#include "content/cars/parts/coilover.h"

#include "content/cars/parts/car_part.h"
#include "engine/render/mesh_builder.h"

namespace qv {
namespace {

constexpr int kTurns = 6;
constexpr int kStepsToATurn = 16;

Portrait CoiloverPortrait() {
  const Surface steel{.color = Color::Hex(0xC8CED8), .gloss = 0.8f, .metal = 0.6f};
  MeshBuilder unit;
  unit.Lathe({{0, -0.5f}, {0.06f, -0.5f}, {0.06f, 0.05f}, {0.025f, 0.05f}, {0.025f, 0.5f}, {0, 0.5f}}, 14, steel);
  for (float y : {-0.3f, 0.36f}) unit.Lathe({{0, y}, {0.16f, y}, {0.16f, y + 0.04f}, {0, y + 0.04f}}, 18, steel);
  std::vector<Vec3> coil;
  // Runs to 96 inclusive, so the last of 97 points completes the sixth turn at y = 0.35. The
  // coil's middle line ends 0.01 from the faces of the two seats, at -0.26 and 0.36, which is
  // close enough for the wire to touch them.
  for (int i = 0; i <= kTurns * kStepsToATurn; ++i) {
    const float turns = float(i) / kStepsToATurn;
    coil.push_back(Euler(0, 360 * turns, 0) * Vec3(0.125f, Lerp(-0.25f, 0.35f, turns / kTurns), 0));
  }
  unit.Tube(coil, 0.024f, 8, kPainted);

  Portrait portrait = StudioPortrait({0, 0.3f, 1.6f}, {});
  portrait.atmosphere.towardsSun = {0.3f, 0.7f, 0.8f};
  portrait.pieces = {
      {unit.Build(), std::make_shared<Material>(PaintMaterial(Color::Hex(0xFFCC02))), Placement({}, Euler(0, 0, 52))}};
  return portrait;
}

}  // namespace

Sprite SuspensionPicture() { return {PortraitTexture({384, 256}, CoiloverPortrait)}; }

}  // namespace qv
