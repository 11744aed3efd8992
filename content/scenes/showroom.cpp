/*
 * Builds a round room as one mesh and gives the scene its light. The stage, a glowing ring, the
 * floor and a circle of wall panels are joined in HallMesh, and AddShowroom puts the result on a
 * single object with one material.
 */
#include "content/scenes/showroom.h"

#include "engine/render/environment.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"

namespace qv {
namespace {

constexpr float kStageRadius = 4.4f;
constexpr float kHallRadius = 13;
constexpr float kHallHeight = 9;
constexpr int kWallPanels = 30;

Surface Matte(uint32_t rgb) { return {Color::Hex(rgb)}; }

Surface Lamp(uint32_t rgb) { return {.color = Color::Hex(rgb), .glow = 1}; }

std::shared_ptr<Mesh> HallMesh() {
  MeshBuilder hall;
  hall.Lathe({{kStageRadius, 0}, {0, 0}}, 72, Matte(0x4A4E57));
  hall.Lathe({{kStageRadius + 0.06f, 0}, {kStageRadius, 0}}, 72, Lamp(0xFFCC02));
  // The floor runs one unit past the wall's radius, so that no gap shows at the foot of the
  // panels.
  hall.Lathe({{kHallRadius + 1, 0}, {kStageRadius + 0.06f, 0}}, 72, Matte(0x2A2E37));

  MeshBuilder panel;
  // Thirty panels share a circle of about 81.7 units, which leaves 2.72 for each. A width of 2.8
  // makes neighbours overlap slightly; with more radius or fewer panels it would have to grow.
  panel.Box({0, kHallHeight / 2, kHallRadius}, {2.8f, kHallHeight, 0.2f}, Matte(0x222733));
  panel.Box({1.3f, kHallHeight / 2 + 0.4f, kHallRadius - 0.15f}, {0.05f, kHallHeight, 0.05f}, Lamp(0xB8C4D8));
  for (int i = 0; i < kWallPanels; ++i) hall.Append(panel, Placement({}, Euler(0, 360.f * i / kWallPanels, 0)));
  return hall.Build();
}

}  // namespace

Object& AddShowroom(Scene& scene) {
  Object& room = scene.Add("Showroom");
  room.Add<Environment>().atmosphere = {.zenith = Color::Hex(0x8A93A6),
                                        .horizon = Color::Hex(0x151A24),
                                        .ground = Color::Hex(0x30333A),
                                        .towardsSun = {0.3f, 0.9f, 0.4f},
                                        .sunColor = kWhite,
                                        .fogDensity = 0.02f,
                                        .studioLights = 1};
  room.Add<MeshRenderer>(HallMesh(), std::make_shared<Material>(Material{"Showroom"}));
  return room;
}

}  // namespace qv
