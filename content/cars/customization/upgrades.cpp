/*
 * Models the machines that stand for upgrades and registers a picture of each at each tier. Every
 * builder takes a tier from 0 to 4 and returns a mesh put together from blocks, rods and turned
 * profiles, with more or larger pieces as the tier rises. RegisterUpgrades pairs the builders with
 * the parts in CarUpgrading::kParts, and MachinePortrait frames the finished mesh and colours its
 * painted surfaces by tier. Nothing is kept between calls.
 */
#include "content/cars/customization/upgrades.h"

#include <fmt/core.h>

#include "content/cars/modeller/finishes.h"
#include "content/cars/modeller/shapes.h"
#include "content/cars/parts/car_part.h"
#include "garage/tuning/car_upgrading.h"

namespace qv {
namespace {

using Finish::kChrome;
using Finish::kPlastic;
using Finish::kVoid;

constexpr Surface kSteel{Color::Hex(0xBCC2CC), 0.5f, 0.25f};
constexpr Surface kIron{Color::Hex(0x6E747E), 0.3f, 0.1f};
// The length of this list sets how many tiers are registered. The builders index tables of five by
// tier, so a sixth colour needs a sixth entry in those too.
constexpr std::array<uint32_t, 5> kTierColors{0x8A909B, 0x3DDC84, 0x3D9BFF, 0xC070FF, 0xFFC21F};

// Every machine is about a metre across, and is seen from +z, a little to the right and above.
void AddBlock(MeshBuilder& mesh, Vec3 centre, Vec3 size, const Surface& surface) {
  // The bevel is a fifth of the thinnest side, but at most 0.03, so that thin plates keep their
  // shape and large blocks stay crisp.
  mesh.Append(BevelledBox(size, 0.2f * std::min({size.x, size.y, size.z, 0.15f}), surface), Placement(centre));
}

void AddRod(MeshBuilder& mesh, Vec3 centre, Vec3 axis, float radius, float length, const Surface& surface) {
  const float half = length / 2;
  // The profile is pairs of radius and distance along the axis. It starts and ends at radius 0,
  // which closes both ends.
  mesh.Append(Turned({{0, -half}, {radius, -half}, {radius, half}, {0, half}}, axis, 24, surface), Placement(centre));
}

// Degrees start at +x and turn towards +y, so 90 is straight up.
Vec3 Around(float radius, float degrees, float z = 0) {
  return {radius * std::cos(Radians(degrees)), radius * std::sin(Radians(degrees)), z};
}

// Upright on the crank, with its exhausts towards +x.
MeshBuilder CylinderBank(int cylinders, float length) {
  MeshBuilder bank;
  AddBlock(bank, {0, 0.22f, 0}, {0.28f, 0.36f, length}, kSteel);
  AddBlock(bank, {0, 0.45f, 0}, {0.3f, 0.13f, length}, kPainted);
  for (int i = 0; i < cylinders; ++i) {
    // The middle of each cylinder's equal share of the length. Three cylinders on 0.61 stand at
    // about -0.2, 0 and 0.2.
    const float z = length * ((i + 0.5f) / cylinders - 0.5f);
    AddRod(bank, {0, 0.52f, z}, kUp, 0.04f, 0.04f, kPlastic);
    bank.Tube({{0.1f, 0.3f, z}, {0.22f, 0.3f, z}, {0.29f, 0.23f, z}, {0.3f, 0.05f, z - 0.04f}}, 0.04f, 10, kChrome);
  }
  return bank;
}

MeshBuilder Engine(int tier) {
  // Per bank: tiers 0 and 1 have a single upright bank of three or four, and the others two banks,
  // for six, eight and ten cylinders.
  const int cylinders = std::array{3, 4, 3, 4, 5}[tier];
  const float length = 0.1f + 0.17f * cylinders, front = length / 2;
  MeshBuilder engine;
  engine.Append(CylinderBank(cylinders, length), Placement({}, AngleAxis(tier < 2 ? 0 : -35, kForward)));
  // Doubles the tilted bank into a V. It has to come before the parts on the centre line, which
  // would otherwise be doubled as well.
  if (tier >= 2) engine.MirrorX();
  AddBlock(engine, {0, -0.04f, 0}, {0.42f, 0.34f, length}, kIron);
  // The z of each entry is the pulley's radius, not a position.
  for (const Vec3& pulley : {Vec3(0, -0.05f, 0.12f), Vec3(0, 0.22f, 0.08f)}) {
    AddRod(engine, {pulley.x, pulley.y, front + 0.04f}, kForward, pulley.z, 0.07f, kPlastic);
    // Set 0.01 further forward than the plastic, so that the smaller chrome disc shows in front of
    // it.
    AddRod(engine, {pulley.x, pulley.y, front + 0.05f}, kForward, pulley.z * 0.6f, 0.07f, kChrome);
  }
  // One open trumpet for each pair of cylinders, between the banks and at the same spacing.
  for (int i = 0; tier == 3 && i < cylinders; ++i) {
    engine.Append(Turned({{0.05f, 0.2f}, {0.05f, 0.6f}, {0.08f, 0.68f}, {0, 0.6f}}, kUp, 14, kChrome),
                  Placement({0, 0, length * ((i + 0.5f) / cylinders - 0.5f)}));
  }
  if (tier == 4) {
    AddBlock(engine, {0, 0.45f, 0.05f}, {0.26f, 0.36f, length - 0.2f}, kSteel);
    AddBlock(engine, {0, 0.7f, 0.12f}, {0.42f, 0.17f, 0.55f}, kChrome);
    for (const float x : {-0.125f, 0.f, 0.125f})
      AddRod(engine, {x, 0.7f, 0.39f}, kForward, 0.055f, 0.03f, Finish::kAccent);
  }
  return engine;
}

MeshBuilder Turbocharger(int blades, float girth) {
  MeshBuilder turbo;
  std::vector<Vec3> scroll;
  // One full turn inwards to outwards, from radius 0.17 at 450 degrees to 0.3 at 90. The angle
  // falls, so the pipe is heading for +x when it reaches the top and runs straight on into the
  // outlet.
  for (float angle = 450; angle >= 90; angle -= 15)
    scroll.push_back(Around(Lerp(0.3f, 0.17f, (angle - 90) / 360), angle));
  scroll.emplace_back(0.36f, 0.3f, 0);
  turbo.Tube(scroll, girth, 14, kPainted);
  AddRod(turbo, {0.37f, 0.3f, 0}, kRight, girth + 0.02f, 0.07f, kSteel);
  // Ends 0.005 beyond the flange, so that its dark face reads as the opening. The girth must stay
  // above 0.02 for it to have a radius.
  AddRod(turbo, {0.38f, 0.3f, 0}, kRight, girth - 0.02f, 0.06f, kVoid);
  turbo.Append(Turned({{0.22f, 0}, {0.2f, 0.2f}, {0.17f, 0.2f}, {0.16f, 0.13f}}, kForward, 28, kSteel));
  AddRod(turbo, {0, 0, 0.13f}, kForward, 0.17f, 0.01f, kVoid);
  AddRod(turbo, {0, 0, 0.16f}, kForward, 0.035f, 0.08f, kChrome);
  for (int blade = 0; blade < blades; ++blade) {
    const float angle = 360.f * blade / blades;
    // A blade covers 220 of the 360 parts of its share, so five blades are 44 degrees wide with
    // gaps of 28. Its two outer corners differ in depth, which gives it a pitch.
    turbo.Triangle({0, 0, 0.18f}, Around(0.16f, angle, 0.17f), Around(0.16f, angle + 220.f / blades, 0.14f), kSteel);
  }
  AddRod(turbo, {0, 0, -0.2f}, kForward, 0.23f, 0.2f, kIron);
  return turbo;
}

MeshBuilder Turbine(int tier) {
  const MeshBuilder turbo = Turbocharger(5 + 2 * tier, std::array{0.07f, 0.09f, 0.125f, 0.1f, 0.125f}[tier]);
  MeshBuilder set;
  set.Append(turbo, Placement({tier >= 3 ? 0.38f : 0, 0, 0}));
  // From tier 3 there are two turbochargers: the first was set off to the side above, and this
  // adds its mirror image.
  if (tier >= 3) set.MirrorX();
  if (tier == 2) AddRod(set, {-0.42f, 0.28f, 0}, kUp, 0.09f, 0.2f, kChrome);
  for (int fin = 0; tier == 4 && fin < 6; ++fin)
    AddBlock(set, {0, 0.3f + 0.07f * fin, -0.2f}, {1.1f, 0.045f, 0.14f}, kSteel);
  return set;
}

MeshBuilder Ecu(int tier) {
  MeshBuilder ecu;
  const float width = 0.66f + 0.1f * tier;
  AddBlock(ecu, {}, {width, 0.66f, 0.12f}, kPainted);
  AddBlock(ecu, {0, 0, 0.05f}, {width - 0.1f, 0.56f, 0.04f}, {Color::Hex(0x123A30), 0.4f});
  for (int chip = 0; chip <= tier; ++chip) {
    // Chips are spread evenly and shrink to fit: a single one is 0.28 wide, while five on a box of
    // 1.06 are about 0.15.
    const float x = (width - 0.16f) * ((chip + 0.5f) / (tier + 1) - 0.5f),
                side = std::min(0.28f, 0.7f * width / (tier + 1));
    // From tier 2 the chips alternate between an upper and a lower row.
    const float y = tier < 2 ? 0 : chip % 2 ? -0.11f : 0.11f;
    AddBlock(ecu, {x, y, 0.09f}, {side, side, 0.05f}, kPlastic);
    AddBlock(ecu, {x, y, 0.1f}, {side / 2, side / 2, 0.04f}, kPainted);
    // Each strip passes under the chip and is 0.08 longer, so one box makes a pin at the top and
    // another at the bottom.
    for (const float pin : {-0.3f, -0.1f, 0.1f, 0.3f})
      ecu.Box({x + pin * side, y, 0.08f}, {side / 10, side + 0.08f, 0.01f}, kSteel);
  }
  AddBlock(ecu, {0, -0.38f, 0}, {width * 0.6f, 0.12f, 0.1f}, kIron);
  for (const float x : {-0.12f, 0.f, 0.12f}) AddRod(ecu, {x, -0.47f, 0}, kUp, 0.025f, 0.1f, kChrome);
  return ecu;
}

void AddCog(MeshBuilder& mesh, Vec3 centre, int teeth, const Surface& surface) {
  // A radius in proportion to the teeth gives all cogs the same tooth pitch, without which they
  // could not mesh.
  const float radius = 0.02f * teeth;
  std::vector<Vec2> outline;
  for (int tooth = 0; tooth < teeth; ++tooth) {
    // One tooth: x is the fraction of the pitch, y is -1 at the root and 1 at the tip. The
    // remaining 0.4 of the pitch is the gap.
    for (const Vec2& corner : {Vec2(0, -1), Vec2(0.15f, 1), Vec2(0.45f, 1), Vec2(0.6f, -1)}) {
      outline.emplace_back(Around(radius + 0.03f * corner.y, 360 * (tooth + corner.x) / teeth));
    }
  }
  MeshBuilder cog;
  cog.Extrude(outline, -0.05f, 0.05f, surface);
  AddRod(cog, {}, kForward, radius * 0.6f, 0.11f, kIron);
  AddRod(cog, {}, kForward, 0.05f, 0.24f, kChrome);
  mesh.Append(cog, Placement(centre));
}

MeshBuilder Gearbox(int tier) {
  constexpr int kSunTeeth = 15;
  static constexpr std::array<std::pair<float, int>, 5> kPlanets{{{20, 9}, {160, 11}, {-42, 8}, {218, 8}, {85, 7}}};
  MeshBuilder gears;
  AddCog(gears, {}, kSunTeeth, kPainted);
  for (const auto& [angle, teeth] : std::span(kPlanets).first(tier + 1)) {
    // The radii plus 0.02. For 9 teeth the centres are 0.5 apart: the tips reach 0.33 and 0.21, so
    // they overlap by 0.04, yet a tip stops 0.02 short of the other cog's root.
    AddCog(gears, Around(0.02f * (kSunTeeth + teeth) + 0.02f, angle), teeth, kSteel);
  }
  return gears;
}

// The stock car has an empty rack.
MeshBuilder Nitro(int tier) {
  MeshBuilder rack;
  // Tier 0 still goes round once, to build the holder that is left empty.
  const int bottles = std::max(tier, 1);
  for (int i = 0; i < bottles; ++i) {
    const Vec3 foot(0.3f * (i - (bottles - 1) / 2.f), 0, 0);
    for (const float y : {0.12f, 0.52f}) {
      // The last point repeats the first, which closes the band's cross-section. Its inner radius
      // is that of the bottle.
      const std::vector<Vec2> ring{{0.135f, y}, {0.15f, y}, {0.15f, y + 0.05f}, {0.135f, y + 0.05f}, {0.135f, y}};
      rack.Append(Turned(ring, kUp, 24, kSteel), Placement(foot));
    }
    AddBlock(rack, foot + Vec3(0, 0.34f, -0.16f), {0.2f, 0.7f, 0.03f}, kIron);
    if (tier == 0) break;
    rack.Append(
        Turned({{0, 0}, {0.11f, 0}, {0.135f, 0.04f}, {0.135f, 0.62f}, {0.115f, 0.7f}, {0.07f, 0.76f}, {0.04f, 0.79f}},
               kUp, 24, kPainted),
        Placement(foot));
    // The label is 0.003 wider than the bottle, just enough to cover it.
    AddRod(rack, foot + kUp * 0.35f, kUp, 0.138f, 0.18f, Finish::kIvory);
    AddRod(rack, foot + kUp * 0.83f, kUp, 0.04f, 0.12f, kChrome);
    AddRod(rack, foot + kUp * 0.9f, kUp, 0.07f, 0.035f, kPlastic);
  }
  return rack;
}

MeshBuilder Brakes(int tier) {
  MeshBuilder brake;
  AddRod(brake, {}, kForward, 0.5f, 0.07f, tier == 4 ? kIron : kSteel);
  AddRod(brake, {0, 0, 0.05f}, kForward, 0.22f, 0.1f, tier >= 3 ? kPainted : kIron);
  AddRod(brake, {0, 0, 0.06f}, kForward, 0.07f, 0.1f, kVoid);
  for (float angle = 0; angle < 360; angle += 72)
    AddRod(brake, Around(0.145f, angle, 0.1f), kForward, 0.022f, 0.06f, kChrome);
  for (float angle = 0; angle < 360; angle += 30) {
    for (int hole = 0; hole < std::min(tier, 3); ++hole) {
      // Nothing is cut out: dark rods 0.076 long pass through a disc 0.07 thick, and their ends
      // look like holes. Each further ring lies 0.07 nearer the hub and is turned by 7 degrees.
      AddRod(brake, Around(0.43f - 0.07f * hole, angle + 7 * hole), kForward, 0.018f, 0.076f, kVoid);
    }
  }
  // Half the caliper's span. Each tier adds 9 degrees to a side, 18 in all, which is the room one
  // more piston takes.
  const float reach = 18 + 9.f * tier;  // degrees
  std::vector<Vec2> outline;
  for (int step = -6; step <= 6; ++step) outline.emplace_back(Around(0.58f, 25 + reach * step / 6));
  // Goes back along the inner edge, so that the two arcs form one closed outline.
  for (int step = 6; step >= -6; --step) outline.emplace_back(Around(0.33f, 25 + 0.9f * reach * step / 6));
  brake.Extrude(outline, -0.1f, 0.11f, kPainted);
  for (int piston = 0; piston <= tier; ++piston) {
    AddRod(brake, Around(0.455f, 25 + 18 * (piston - tier / 2.f), 0.11f), kForward, 0.052f, 0.04f, kPlastic);
  }
  return brake;
}

Portrait MachinePortrait(const MeshBuilder& machine, int tier, Vec3 towardsEye) {
  const Bounds bounds = BoundsOf(machine);
  const Vec3 size = bounds.Size();
  // The eye backs off by whichever of height and width needs more room, each with a share of the
  // depth. Width counts for less because the picture is wider than it is tall. The 0.9 keeps small
  // machines from being shown as large as big ones.
  const float distance = 2.3f * std::max({size.y + 0.3f * size.z, 0.7f * (size.x + 0.6f * size.z), 0.9f});
  Portrait portrait = StudioPortrait(bounds.Centre() + glm::normalize(towardsEye) * distance, bounds.Centre());
  portrait.atmosphere.towardsSun = {0.3f, 0.7f, 0.8f};
  portrait.pieces = {{machine.Build(), std::make_shared<Material>(PaintMaterial(Color::Hex(kTierColors[tier])))}};
  return portrait;
}

}  // namespace

void RegisterUpgrades() {
  // Must be in the order of CarUpgrading::kParts, which supplies the names by the same index;
  // otherwise a part would show another's machine.
  static constexpr std::array kMachines{Engine, Turbine, Ecu, Gearbox, Nitro, Brakes};
  for (size_t i = 0; i < kMachines.size(); ++i) {
    const CarUpgrading::Part part = CarUpgrading::kParts[i];
    const Vec3 towardsEye = part == CarUpgrading::Part::Engine ? Vec3(0.9f, 0.5f, 1) : Vec3(0.4f, 0.3f, 1);
    for (int tier = 0; tier < std::ssize(kTierColors); ++tier) {
      // The index, tier and viewpoint are captured by value, as they are gone or changed when the
      // picture is made.
      AddPortraitSprite(fmt::format("Sprites/Upgrades/{}/{}", Name(part), tier), {384, 256},
                        [=] { return MachinePortrait(kMachines[i](tier), tier, towardsEye); });
    }
  }
}

}  // namespace qv
