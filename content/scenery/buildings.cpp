/*
 * Assembles buildings and neon signs from blocks, panels, beams and facade walls, each returned as
 * a Scenery around its origin, with shops, doors and lettering facing -z. The helpers add parts to
 * a building that the public functions own: Storeys returns the height of its roof, on which the
 * next part is set, and Stand marks the volume taken up. Parts laid on a wall sit a few hundredths
 * in front of it, as surfaces in one plane would flicker. The caller's random stream is shared, so
 * one draw more or less changes whatever is built from it afterwards.
 */
#include "content/scenery/buildings.h"

#include "content/scenery/lettering.h"
#include "content/scenery/shapes.h"

namespace qv::Kit {
namespace {

constexpr float kFooting = 2;  // below the ground, so that nothing floats on a slope
constexpr float kShopHeight = 4.2f;
constexpr Surface kSignBack = Matte(0x15131F);
constexpr std::array kAwnings{0xD8463Au, 0x2E8B6Bu, 0x2F6DB5u, 0xF0B030u, 0xF0EDE4u};
constexpr std::array kShopLights{0xFFD9A0u, 0xFFE9C9u, 0xBFE8FFu, 0xFFC27Au};
constexpr std::array kTiles{0xB9553Au, 0xC7693Fu, 0xA34A38u, 0x5F6675u};

// Rounds to the nearest whole number of storeys, but at least one, because the facade texture
// shows whole storeys and would stretch over anything between.
float WholeStoreys(float height) { return std::max(1.f, std::round(height / kStorey)) * kStorey; }

// Walls with a cornice. Returns the height of its roof.
float Storeys(Scenery& building, float from, Vec3 size, Facade facade, Color color, RandomStream& random) {
  size.y = WholeStoreys(size.y);
  Walls(building, kUp * from, size, facade, color, random.Range(0, 64));
  // The cornice is 0.8 high and centred 0.4 above the walls, so it rests on them exactly, and it
  // overhangs by 0.3 on each side. Its top is the height returned.
  building.body.Box(kUp * (from + size.y + 0.4f), {size.x + 0.6f, 0.8f, size.z + 0.6f}, {color.Shaded(0.9f)});
  return from + size.y + 0.8f;
}

// Starting lower and growing by the same amount leaves the top where it was: a height of 30 takes
// up -2 to 30.
void Stand(Scenery& building, Vec3 size) { building.Occupy(-kUp * kFooting, size + kUp * kFooting); }

void ShopFronts(Scenery& building, Vec3 size, RandomStream& random) {
  // Shops are about 7 wide and share the front evenly: a front of 18 gives 18 / 7 = 2.57, so 3
  // shops of 6, centred at -6, 0 and 6. A narrow front still gets one.
  const int shops = std::max(1, RoundToInt(size.x / 7));
  const float width = size.x / float(shops), front = -size.z / 2 - 0.06f;
  for (int shop = 0; shop < shops; ++shop) {
    // Leaving out 0.6 at either end keeps 1.2 of wall between neighbouring shops.
    const float x = (float(shop) + 0.5f) * width - size.x / 2, half = width / 2 - 0.6f;
    Panel(building.detail, {x, 1.7f, front}, {2 * half, 2.4f},
          Glowing(Color::Hex(random.Pick(kShopLights)).Shaded(0.62f), 0.9f));
    Panel(building.detail, {x + half * 0.3f, 1.45f, front - 0.05f}, {1.1f, 2.9f}, Matte(0x39404E));
    const Surface awning = Matte(random.Pick(kAwnings));
    // The awning slopes from 3.8 at the wall down to 2.9, which is where the shop window ends, 1.4
    // further out.
    const Vec3 a{x - half, 2.9f, front - 1.4f}, b{x - half, 3.8f, front}, across = kRight * 2.f * half;
    building.detail.Quad(a, b, b + across, a + across, awning);
    // The same quad in reverse order, so that the awning can also be seen from below.
    building.detail.Quad(a + across, b + across, b, a, awning);
  }
}

void FramedWindow(MeshBuilder& mesh, Vec3 centre) {
  Panel(mesh, centre, {1.9f, 2.1f}, kWhitePaint);
  Panel(mesh, centre - kForward * 0.04f, {1.5f, 1.7f}, Matte(0x54749E));
}

// A door between two windows, with a balcony over it.
void Doorway(Scenery& house, Vec3 size, RandomStream& random) {
  const float front = -size.z / 2 - 0.05f;
  Panel(house.detail, {0, 1.5f, front}, {2.3f, 3}, kWhitePaint);
  Panel(house.detail, {0, 1.35f, front - 0.04f}, {1.7f, 2.7f}, {Color::Hex(random.Pick(kAwnings)).Shaded(0.75f)});
  for (float side : {-1.f, 1.f}) FramedWindow(house.detail, {side * size.x * 0.3f, 2, front});
  // The balcony's back meets the wall exactly: its centre is 0.55 out from the wall and it is 1.1
  // deep. The flowers stand on its top, at 4.95.
  house.detail.Box({0, kShopHeight + 0.3f, front - 0.5f}, {size.x * 0.4f, 0.9f, 1.1f}, kWhitePaint);
  Block(house.detail, {0, kShopHeight + 0.75f, front - 0.8f}, {size.x * 0.36f, 0.3f, 0.4f}, Matte(0xE0507A));
}

// On the left gable, which is the one that a corner house shows to the street.
void SideWindows(Scenery& house, Vec3 size) {
  MeshBuilder windows;
  // Built as if on the front and then turned by 90 degrees, hence the swapped axes: the windows
  // spread along the depth and stand out by half the width.
  for (float x : {-0.25f, 0.25f}) FramedWindow(windows, {x * size.z, 2, -size.x / 2 - 0.05f});
  house.detail.Append(windows, Placement({}, Euler(0, 90, 0)));
}

void NeonFrame(Scenery& sign, Vec2 size, Color color) {
  sign.body.Box(kUp * size.y / 2.f, {size, 0.3f}, kSignBack);
  const float x = size.x / 2, z = -0.2f;
  // The fifth corner repeats the first, so that four beams between neighbours close the frame. The
  // tubes run at -0.2, just in front of the backing, whose face is at -0.15.
  const std::array<Vec3, 5> corners{{{-x, 0, z}, {-x, size.y, z}, {x, size.y, z}, {x, 0, z}, {-x, 0, z}}};
  for (size_t i = 0; i < 4; ++i) Beam(sign.body, corners[i], corners[i + 1], 0.2f, Glowing(color, 2.2f), 3);
  sign.lamps.push_back({{0, 0, -2}, color, 2.4f, 24});
}

// Paler and brighter than the frame in the same colour, so that the word stands out from it.
Surface NeonLetters(Color color) { return Glowing(Lerp(color, kWhite, 0.35f), 2.5f); }

}  // namespace

Scenery Tower(Vec3 size, Color color, RandomStream& random) {
  Scenery tower;
  const auto facade = Facade(random.Range(0, 3));
  const int tiers = random.Range(1, 4);
  Block(tower.body, -kUp * kFooting, {size.x, kFooting, size.z}, kDarkConcrete);
  float top = 0;
  Vec3 tier = size;
  for (int i = 0; i < tiers; ++i) {
    // Each tier but the last takes 68% of the height still left, and the last takes it all.
    // Measuring from the real top, after rounding and cornice, keeps errors from adding up: of
    // 100, the first of two tiers asks for 68 and the second for about 31, depending on the
    // rounding.
    tier.y = (size.y - top) * (i + 1 == tiers ? 1 : 0.68f);
    top = Storeys(tower, top, tier, facade, color, random);
    // This scales the height too, but the next round sets that anew. After the last round the tier
    // is one step narrower than the one built, so the 1.2 below means 0.91 of the topmost tier.
    tier *= 0.76f;
  }
  if (random.Chance(0.25f)) {
    Roof(tower.body, kUp * top, {tier.x * 1.2f, tier.x * 0.8f, tier.z * 1.2f}, tier.x * 0.6f, Matte(0x5F9C94),
         kConcrete);
  } else {
    Block(tower.body, kUp * top, {tier.x * 0.7f, 4, tier.z * 0.7f}, kDarkConcrete);
  }
  if (random.Chance(0.5f)) {
    // The mast starts on the roof slab, not on the structure above it, so its lowest part is
    // hidden inside.
    Beam(tower.body, kUp * top, kUp * (top + 20), 0.6f, kSteel, 3);
    Beam(tower.body, kUp * (top + 20), kUp * (top + 21.2f), 1, Glowing(0xFF3B30, 3), 3);
  }
  Stand(tower, size);
  return tower;
}

Scenery CityBlock(Vec3 size, Color color, RandomStream& random) {
  Scenery block;
  Block(block.body, -kUp * kFooting, {size.x, kFooting + kShopHeight, size.z}, {color.Shaded(0.7f)});
  ShopFronts(block, size, random);
  const Facade facade = random.Chance(0.65f) ? Facade::Windows : Facade::Ribbons;
  // The storeys get what the shop floor leaves over. Only the height returned is right for things
  // on the roof, since Storeys rounds.
  const float top = Storeys(block, kShopHeight, size - kUp * kShopHeight, facade, color, random);
  const Vec3 onRoof{random.Range(-0.25f, 0.25f) * size.x, top, -0.2f * size.z};
  if (random.Chance(0.4f)) {
    Turned(block.body, onRoof, {{1.7f, 0}, {1.7f, 4}, {0, 5.2f}}, 6, kTimber);
  } else {
    Block(block.body, onRoof, {5, 2.8f, 4}, kDarkConcrete);
  }
  Stand(block, size);
  return block;
}

Scenery TownHouse(Vec3 size, Color color, RandomStream& random) {
  Scenery house;
  size.y = WholeStoreys(size.y);
  const Vec3 groundFloor{size.x, kShopHeight, size.z};
  // Swaps the lowest storey for a ground floor of shop height. The walls above keep a whole number
  // of storeys: a house of three gets its ground floor and two rows of windows.
  size.y += kShopHeight - kStorey;
  Block(house.body, -kUp * kFooting, groundFloor + kUp * kFooting, {color.Shaded(0.92f)});
  Walls(house, kUp * kShopHeight, size - kUp * kShopHeight, Facade::Shutters, color, random.Range(0, 64));
  if (random.Chance(0.45f)) {
    ShopFronts(house, size, random);
  } else {
    Doorway(house, size, random);
  }
  SideWindows(house, size);
  const float rise = size.z * 0.3f;
  Roof(house.body, kUp * size.y, {size.x + 0.9f, rise, size.z + 1.4f}, random.Chance(0.5f) ? size.z * 0.35f : 0,
       Matte(random.Pick(kTiles)), {color.Shaded(0.92f)});
  // The chimney rises from the eaves through the roof and ends 1 above the ridge, whatever the
  // depth of the house.
  Beam(house.detail, {size.x * 0.2f, size.y, -size.z * 0.1f}, {size.x * 0.2f, size.y + rise + 1, -size.z * 0.1f}, 1,
       {color});
  Stand(house, size);
  return house;
}

Scenery UnfinishedBuilding(Vec3 size) {
  Scenery frame;
  const int floors = RoundToInt(size.y / kStorey);
  for (int floor = 1; floor <= floors; ++floor)
    frame.body.Box(kUp * (kStorey * float(floor)), {size.x, 0.4f, size.z}, kConcrete);
  for (float x : {-0.47f, 0.f, 0.47f}) {
    for (float z : {-0.47f, 0.f, 0.47f}) {
      // Nine posts in a grid just inside the edges, 3 taller than the building. The middle one
      // disappears in the core, which rises by 6.
      Beam(frame.body, size * Vec3(x, 0, z), size * Vec3(x, 1, z) + kUp * 3.f, 0.7f, Matte(0xA5482F));
    }
  }
  Block(frame.body, {}, {size.x * 0.35f, size.y + 6, size.z * 0.35f}, kDarkConcrete);
  // Netting around the lowest 30%, a quarter of a unit outside the slabs so that their edges do
  // not poke through.
  Block(frame.body, {}, {size.x + 0.5f, size.y * 0.3f, size.z + 0.5f}, Matte(0x3E9A86));
  Stand(frame, size);
  return frame;
}

Scenery Cabin() {
  Scenery cabin;
  Block(cabin.body, -kUp * kFooting, {9, kFooting + 3.2f, 6}, Matte(0x8A5A38));
  Roof(cabin.body, kUp * 3.2f, {10.4f, 2.8f, 7.6f}, 0, Matte(0x4A4F58), Matte(0x76492D));
  Block(cabin.body, {2.5f, 3.5f, 0.8f}, {0.9f, 3.4f, 0.9f}, kDarkConcrete);
  for (float x : {-2.7f, 2.7f}) Panel(cabin.body, {x, 1.8f, -3.06f}, {1.6f, 1.2f}, Glowing(0xFFD082, 1.6f));
  Panel(cabin.body, {0, 1.1f, -3.06f}, {1.2f, 2.2f}, Matte(0x3E2A1C));
  cabin.lamps.push_back({{0, 2.5f, -5}, Color::Hex(0xFFD082), 1.2f, 12});
  // Higher than the walls, which end at 3.2, to take in the lower part of the roof.
  Stand(cabin, {9, 4, 6});
  return cabin;
}

Scenery FillingStation(std::string_view name, Color brand) {
  Scenery station;
  Patch(station.ground, {0, 0.06f, 3}, {30, 26}, Matte(0x8D8B88));
  station.body.Box({0, 5.8f, -2}, {22, 1.4f, 11}, Glowing(brand, 0.7f));
  station.body.Box({0, 5.05f, -2}, {21, 0.1f, 10}, Glowing(0xF4F8FF, 1.2f));
  Write(station, name, {0, 5.8f, -7.5f}, {14, 0.95f}, Glowing(0xFFFFFF, 1.5f));
  for (float x : {-7.f, 0.f, 7.f}) {
    Beam(station.body, {x, 0, -1}, {x, 5, -1}, 0.45f, kWhitePaint);
    Block(station.body, {x, 0, -2.4f}, {1, 1.9f, 0.7f}, Glowing(brand, 0.3f));
    // One solid box serves both the post and the pump in front of it.
    station.MakeSolid({x, 0, -1.8f}, {1, 5, 2});
    station.lamps.push_back({{x, 4.5f, -2}, Color::Hex(0xEAF2FF), 1.8f, 19});
  }
  const Vec3 shop{18, 4, 7};
  Scenery kiosk;
  // A stream of its own with a fixed seed gives every station the same kiosk, and the caller needs
  // none.
  RandomStream random(1);
  Block(kiosk.body, -kUp * kFooting, shop + kUp * kFooting, kWhitePaint);
  ShopFronts(kiosk, shop, random);
  Stand(kiosk, shop);
  station.Put(kiosk, {{0, 0, 12}});
  // The canopy casts a shadow but is not made solid; cars drive beneath it, between the pumps.
  station.CastShadow({0, 5, -2}, {22, 1.4f, 11});
  return station;
}

// Lets a caller find room for a sign before building it: five letters need 11.5. Bytes are
// counted, so a letter has to be a single byte.
float NeonSignWidth(std::string_view word) { return 2 + 1.9f * float(word.size()); }

Scenery NeonSign(std::string_view word, Color color) {
  const Vec2 size{NeonSignWidth(word), 3.8f};
  Scenery sign;
  NeonFrame(sign, size, color);
  // Subtracting from both sides leaves a margin of 0.75 all round: a sign of 11.5 by 3.8 gives the
  // word 10 by 2.3.
  Write(sign, word, {0, size.y / 2, -0.2f}, size - 1.5f, NeonLetters(color));
  return sign;
}

Scenery UprightNeonSign(std::string_view word, Color color) {
  constexpr float kLetter = 2.3f;
  const Vec2 size{3, 0.8f + kLetter * float(word.size())};
  Scenery sign;
  NeonFrame(sign, size, color);
  for (size_t i = 0; i < word.size(); ++i) {
    // Letters go from the top down, in cells of 2.3 with 0.4 to spare at both ends. With five
    // letters the sign is 12.3 high, the first is centred at 10.75 and the last at 1.55. Taking
    // one byte at a time also rules out longer encodings.
    Write(sign, word.substr(i, 1), {0, size.y - 0.4f - kLetter * (float(i) + 0.5f), -0.2f}, {2, 1.7f},
          NeonLetters(color));
  }
  return sign;
}

Scenery NeonTrim(Vec3 size, Color color) {
  Scenery trim;
  // Half has no height, so that its negative is the opposite corner on the ground. The extra 0.35
  // carries the tubes past the 0.3 overhang of a cornice.
  const Vec3 half{size.x / 2 + 0.35f, 0, size.z / 2 + 0.35f}, top = kUp * size.y;
  const std::array<Vec3, 4> corners{half, half * Vec3(1, 0, -1), -half, half * Vec3(-1, 0, 1)};
  for (size_t i = 0; i < corners.size(); ++i) {
    // The corners go round in order, and the remainder joins the last one to the first.
    Beam(trim.body, corners[i] + top, corners[(i + 1) % corners.size()] + top, 0.5f, Glowing(color), 3);
    Beam(trim.body, corners[i], corners[i] + top, 0.4f, Glowing(color), 3);
  }
  return trim;
}

}  // namespace qv::Kit
