/*
 * Builds a round hall from flat bays, with three groups of windows, a city behind each, and a
 * floor left open in the middle for the stage. Pieces are modelled straight ahead at +z and turned
 * into place relative to the yaw of kShowroomView, so the whole layout follows the first view. The
 * stage is partly transparent, and the reflections of the exhibits hang in a pit beneath it.
 * Walls, floor, stage and city are unlit, with their light painted on the vertices.
 */
#include "content/scenes/garage/floor_reflection.h"
#include "content/scenes/garage/room_kit.h"
#include "content/scenes/garage/rooms.h"
#include "engine/core/random.h"

namespace qv {
namespace {

using namespace RoomKit;

constexpr float kHallRadius = 12;
constexpr float kHallHeight = 9;
constexpr float kCityRadius = 42;
constexpr int kBays = 36;  // the wall is a ring of flat bays, the first of them straight ahead of the visitor
constexpr float kBayDegrees = 360.f / kBays;
// Half a bay at the hall's radius is 12 * tan(5 degrees) = 1.0499, and the slight excess makes
// neighbours overlap instead of leaving a slit. Work it out again if kHallRadius or kBays changes.
constexpr float kHalfBay = 1.051f;  // m
constexpr int kBaysBetweenWindows = 12;
// Two bays to each side of the middle one make a window of five bays, or 50 degrees.
constexpr int kWindowHalfBays = 2;  // narrow enough to keep the sunset from behind the menu's labels

constexpr Color kGold = Color::Hex(0xFFCC02);
constexpr Color kNight = Color::Hex(0x0C0F16);
constexpr Color kFloor = Color::Hex(0x151922);

// Turns a piece modelled about +z to stand this many degrees round from the first view; 0 is
// straight ahead and 180 behind the visitor.
Mat4 Towards(float degrees) { return Placement({}, Euler(0, kShowroomView.y + degrees, 0)); }

float RadiusOf(Vec3 point) { return std::hypot(point.x, point.z); }

// Slats, washed from their feet by a hidden light.
MeshBuilder WallBay() {
  // The light falls to 37% at 1.7 m and to about 0.5% at the ceiling. The eight rows of each sheet
  // are there to follow that curve.
  const auto wash = [](Color lit) { return [=](Vec3 at) { return Lerp(kNight, lit, std::exp(-at.y / 1.7f)); }; };
  MeshBuilder bay = Sheet({-kHalfBay, 0}, {kHalfBay, kHallHeight}, kHallRadius, {1, 8}, wash(Color::Hex(0x1B2230)));
  for (int i = 0; i < 4; ++i) {
    // Centres lie at about -0.79, -0.26, 0.26 and 0.79, so slats 0.38 wide leave gaps of some 15
    // cm, and the spacing carries on evenly into the next bay.
    const float x = (float(i) - 1.5f) * kHalfBay / 2;
    bay.Append(
        Sheet({x - 0.19f, 0}, {x + 0.19f, kHallHeight}, kHallRadius - 0.08f, {1, 8}, wash(Color::Hex(0x2B364D))));
  }
  return bay;
}

MeshBuilder WindowBay() {
  MeshBuilder bay = Sheet({-kHalfBay, 0}, {kHalfBay, 0.14f}, kHallRadius, kNight);
  bay.Append(Sheet({-kHalfBay, 0.14f}, {kHalfBay, 0.165f}, kHallRadius, kGold.Shaded(0.8f)));
  bay.Append(Sheet({-kHalfBay, 4.6f}, {kHalfBay, kHallHeight}, kHallRadius, kNight));
  for (float x : {-kHalfBay, kHalfBay}) {
    bay.Append(Sheet({x - 0.035f, 0}, {x + 0.035f, 4.6f}, kHallRadius - 0.05f, kNight));
  }
  return bay;
}

Color Dusk(Vec3 at) {
  // Three blends over overlapping heights, each laid over the one before: orange to pink up to
  // 3.5, violet by 7, and night blue alone from 15 up.
  const Color low = Lerp(Color::Hex(0xFFB066), Color::Hex(0xC2557A), SmoothStep(-1, 3.5f, at.y));
  return Lerp(Lerp(low, Color::Hex(0x45408A), SmoothStep(2, 7, at.y)), Color::Hex(0x141A3C), SmoothStep(6, 15, at.y));
}

// `haze` is how much of the sky's colour it takes.
MeshBuilder Tower(float distance, float haze, RandomStream& random) {
  const float half = random.Range(0.45f, 0.95f);
  // Haze also adds height, which helps the distant towers to show above the nearer ones.
  const float top = random.Range(-1.2f, 2.2f) + (random.Chance(0.22f) ? 2.4f : 0) + haze;
  const auto wall = [=](Vec3 at) {
    return Lerp(Color::Hex(0x15172E), Color::Hex(0x9A5878), haze + 0.22f * SmoothStep(1, -5, at.y));
  };
  MeshBuilder tower = Sheet({-half, -14}, {half, top}, distance, {1, 3}, wall);
  if (random.Chance(0.4f)) tower.Append(Sheet({-half / 2, top}, {half / 2, top + 0.35f}, distance, {1, 1}, wall));
  if (random.Chance(0.25f)) tower.Append(Sheet({-0.025f, top}, {0.025f, top + 1.2f}, distance, {1, 1}, wall));
  // Of the three rows in City, only the farthest, at 0.62, stops here without lit windows.
  if (haze > 0.4f) return tower;
  for (float y = top - 0.3f; y > -4.5f; y -= 0.26f) {
    for (float x = 0.12f - half; x < half - 0.2f; x += 0.22f) {
      if (!random.Chance(0.2f)) continue;
      const Color lit = Lerp(wall({0, y, 0}), Color::Hex(0xFFD9A0), random.Range(0.25f, 0.9f));
      // Set 0.1 nearer than the tower's wall, so that the lit window is not lost in it.
      tower.Append(Sheet({x, y}, {x + 0.12f, y + 0.1f}, distance - 0.1f, lit));
    }
  }
  return tower;
}

// What one window looks out on, about +z.
MeshBuilder City() {
  MeshBuilder city;
  // At 42 m a panel of 10 degrees needs a half width of 42 * tan(5 degrees) = 3.67, so 3.7 closes
  // the seams. Twelve panels cover 120 degrees, and the three cities complete the circle.
  const MeshBuilder sky = Sheet({-3.7f, -14}, {3.7f, 22}, kCityRadius, {1, 18}, Dusk);
  for (int i = -6; i < 6; ++i) city.Append(sky, Placement({}, Euler(0, float(i) * 10, 0)));
  RandomStream random(11);
  for (const auto& [distance, haze] : {std::pair{40.f, 0.62f}, {37.f, 0.3f}, {34.f, 0.f}}) {
    // More haze means closer towers: steps reach 3.12 degrees in the far row and 5.6 in the near
    // one. Haze has to stay below 0.8, where the upper bound would meet the lower one of 2.4.
    for (float yaw = -60; yaw < 58; yaw += random.Range(2.4f, 5.6f - 4 * haze)) {
      city.Append(Tower(distance + random.Range(-1.f, 1.f), haze, random), Placement({}, Euler(0, yaw, 0)));
    }
  }
  return city;
}

MeshBuilder Walls() {
  MeshBuilder walls;
  const MeshBuilder wall = WallBay(), window = WindowBay();
  for (int i = 0; i < kBays; ++i) {
    // The offset centres each window on a multiple of 12: bays 34, 35, 0, 1 and 2 are glazed, then
    // 10 to 14 and 22 to 26.
    const bool glazed = (i + kWindowHalfBays) % kBaysBetweenWindows <= 2 * kWindowHalfBays;
    walls.Append(glazed ? window : wall, Towards(float(i) * kBayDegrees));
  }
  return walls;
}

// The floor takes up the colour of the windows.
Color FloorShade(Vec3 at) {
  const float radius = RadiusOf(at);
  // Degrees to the middle of the nearest window, from 0 to 60. A heading of 232 gives 60 after the
  // wrap, hence 0; a heading of 172 gives 0, hence 60.
  const float fromWindow = std::abs(Repeat(Degrees(std::atan2(at.x, at.z)) - kShowroomView.y + 60, 120) - 60);
  const Color pool = Lerp(Color::Hex(0x232935), kFloor, SmoothStep(kStageRadius, 8, radius));
  // The tint is full within 14 degrees of a window's middle and gone at 32, and it grows with the
  // square of the distance beyond 4 m, so it is strongest at the wall.
  return Lerp(pool, Color::Hex(0x6B4658), SmoothStep(32, 14, fromWindow) * std::pow(InverseLerp(4, 12, radius), 2.f));
}

MeshBuilder Floor() {
  constexpr float kRim = kStageRadius + 0.04f;
  // The bays are flat, so their corners lie at 12 / cos(5 degrees) = 12.05 m; the extra 0.1
  // carries the floor past them.
  MeshBuilder floor = Ring(kRim + 0.4f, kHallRadius + 0.1f, 0, 8, FloorShade);
  floor.Append(Ring(kRim, kRim + 0.4f, 0, 4, [=](Vec3 at) {
    // A glow of the gold edge, 20% at the rim and nothing 0.4 m out, where the colour must equal
    // FloorShade to join the outer ring without a line.
    return Lerp(FloorShade(at), kGold, 0.2f * std::pow(InverseLerp(kRim + 0.4f, kRim, RadiusOf(at)), 2.f));
  }));
  floor.Append(Ring(kStageRadius, kRim, 0, 1, [](Vec3) { return kGold; }));

  // The pit in which the reflections hang.
  floor.Lathe({{kHallRadius, 0}, {kHallRadius, -3}, {0, -3}}, 24, {Color::Hex(0x2A303C)});
  return floor;
}

void AddStage(Object& room) {
  const MeshBuilder stage = Ring(0, kStageRadius, 0, 8, [](Vec3 at) {
    const Color spot = Lerp(Color::Hex(0x6A7385), Color::Hex(0x2A303D), SmoothStep(0.8f, 4.2f, RadiusOf(at)));
    // Up to 30% of what lies below shows through the middle. The stage turns opaque towards its
    // edge, which hides where the reflections end.
    return spot.WithAlpha(Lerp(0.7f, 1.f, SmoothStep(2.6f, kStageRadius, RadiusOf(at))));
  });
  Material& polish = *AddUnlit(room, "Stage", stage).slots[0].material;
  polish.blend = Blend::Alpha;
  polish.order = -10;  // under the car's shadow
}

}  // namespace

Atmosphere ShowroomLight() {
  return {.zenith = Color::Hex(0xA9B3C8),
          .horizon = Color::Hex(0x4A4560),
          .ground = Color::Hex(0x4A505C),
          .towardsSun = {0.55f, 0.8f, 0.35f},
          .sunColor = Color::Hex(0xFFF6EA),
          .ambientIntensity = 1.15f,
          .fogDensity = 0,
          .studioLights = 1};
}

Object& AddShowroom(Scene& scene, std::vector<Ref<Object>> exhibits) {
  Object& room = scene.Add("Showroom");
  AddUnlit(room, "Walls", Walls());
  AddUnlit(room, "Floor", Floor());
  AddStage(room);
  const MeshRenderer& first = AddUnlit(room, "City", City());
  for (int i = 0; i < kBays; i += kBaysBetweenWindows) {
    const float degrees = float(i) * kBayDegrees;
    Object& city = i == 0 ? first.Owner() : room.AddChild("City");
    // The other two windows share the first city's mesh and material through its slots, so the
    // city is built once, and a change to that material shows in all three.
    if (i > 0) city.Add<MeshRenderer>().slots = first.slots;
    // The same angle that Towards gives the glazed bays, so each city stays centred behind its
    // window.
    city.SetRotation(Euler(0, kShowroomView.y + degrees, 0));
  }
  // Behind the visitor: on the side walls a wide screen would show its ends among the menu's buttons.
  AddSign(room, "QUORVANE", {4.6f, 0.7f}, kGold, Towards(180) * Placement({0, 2, kHallRadius - 0.5f}));
  room.AddChild("Reflection").Add<FloorReflection>().exhibits = std::move(exhibits);
  return room;
}

}  // namespace qv
