/*
 * Lays out an open world of hills around a level plateau that carries a drift yard, a forecourt
 * and a house, with a wall around it all. RoadLevel is the common surface: the roads lie on it,
 * and Estate::Relief sinks the terrain a little below it and raises the hills away from it.
 * PlanMansion builds the Estate first, hands its heights to the plan as groundAt, and then lets
 * each step add its scenery. The steps share the plan's random stream, so a changed draw or order
 * alters what the later ones place.
 */
#include "content/maps/open_worlds/winding_road.h"
#include "content/scenery/buildings.h"
#include "content/scenery/docks.h"
#include "content/scenery/landmarks.h"
#include "content/scenery/nature.h"
#include "content/scenery/roadside.h"
#include "content/scenery/shapes.h"
#include "content/scenery/structures.h"

namespace qv {
namespace {

using namespace Kit;

constexpr float kHalf = WorldPlan::kHalfSize;
constexpr float kWall = kHalf - 14;  // |x| and |z| of the estate's wall
constexpr float kCell = 14;          // of the ground
constexpr float kPlateau = 150;      // the radius of the level ground around the origin
constexpr Rect kYard{{-80, -105}, {80, 5}};
constexpr Vec3 kForecourt{0, 0, 62}, kHouse{0, 0, 114};
constexpr float kForecourtRadius = 32;
constexpr Vec2 kPond{255, -215};
constexpr float kPondRadius = 62, kPondLevel = -7;
constexpr Color kGrass = Color::Hex(0x76AC48), kGravel = Color::Hex(0xDCC9A4);

// 1 on the plateau, 0 in the hills.
float Levelness(Vec2 place) { return SmoothStep(kPlateau + 130, kPlateau, glm::length(place)); }

// Full within 72 m of the pond's centre and gone at 182 m. The pond is about 333 m from the
// origin, so its influence ends just outside the plateau.
float NearPond(Vec2 place) { return SmoothStep(kPondRadius + 120, kPondRadius + 10, glm::distance(place, kPond)); }

// The gentle surface that the roads lie on.
float RoadLevel(Vec2 place) {
  // `place.y` is the world's z, so the land climbs that way, by about 17.6 m from the origin to
  // the edge. Slope and noise both fade to 0 on the plateau, which the yard and the forecourt need
  // because they are laid flat.
  const float swell = 18 * Noise(place.x / 240 + 3.3f, place.y / 240 + 7.6f) + place.y * 0.035f;
  return Lerp(swell * (1 - Levelness(place)), kPondLevel, NearPond(place));
}

// The ring must come first, since Roadsides tells it by index 0. A ring's curve need not pass
// through its points: between {400, 30} and {400, 110} it runs close to (402, 71), beside the
// third drive's end. Whoever moves the ring near a junction has to move the drive's end too.
std::vector<WindingRoad> Roads() {
  const std::vector<Vec2> ring{
      {0, -400},    {110, -400},  {200, -350},  {330, -400},  {440, -330},  {400, -180},  {440, -60},   {400, 30},
      {400, 110},   {450, 230},   {330, 270},   {400, 400},   {270, 440},   {190, 320},   {70, 300},    {20, 430},
      {-130, 440},  {-140, 300},  {-260, 280},  {-300, 430},  {-440, 400},  {-430, 230},  {-400, 60},   {-400, -40},
      {-400, -130}, {-450, -270}, {-390, -430}, {-270, -400}, {-250, -280}, {-140, -300}, {-110, -400}, {0, -400}};
  const std::vector<std::vector<Vec2>> drives{
      {{0, -104}, {0, -160}, {70, -210}, {60, -270}, {-20, -280}, {0, -350}, {0, -400}},
      {{-79, -50}, {-150, -50}, {-190, 60}, {-270, 90}, {-250, -90}, {-330, -120}, {-340, -40}, {-400, -40}},
      {{79, -50}, {160, -50}, {200, 40}, {180, 150}, {280, 170}, {280, 40}, {340, 70}, {401, 70}}};
  std::vector<WindingRoad> roads{{ring, RoadLevel}};
  for (const std::vector<Vec2>& drive : drives) roads.emplace_back(drive, RoadLevel);
  return roads;
}

// The roads, and the ground as it is shaped around them.
struct Estate {
  std::vector<WindingRoad> roads = Roads();
  // `roads` is declared first and so exists before the terrain, whose relief measures distances to
  // it. The lambda holds `this`, so an Estate must not be copied or moved.
  Terrain terrain{Lines(), Lines(), [this](Vec2 place) { return Relief(place); }};

  static std::vector<float> Lines() {
    std::vector<float> lines = EvenLines(-kHalf, kHalf, RoundToInt(2 * kHalf / kCell));
    // Strips that grow wider beyond the edge. The last line, 504 + 336 = 840, has to match the
    // outermost edge in Ground. The sort is needed because each pair is appended at the end.
    for (float beyond : {40.f, 90.f, 150.f, 230.f, 336.f}) lines.insert(lines.end(), {-kHalf - beyond, kHalf + beyond});
    std::ranges::sort(lines);
    return lines;
  }

  float ToRoad(Vec2 place) const {
    float nearest = INFINITY;
    for (const WindingRoad& road : roads) nearest = std::min(nearest, road.DistanceTo(place));
    return nearest;
  }

  // Beside a road it keeps a little below it, so that its facets never break through.
  float Relief(Vec2 place) const {
    const float sunk = 0.02f + 0.33f * SmoothStep(kPlateau - 25, kPlateau, glm::length(place));
    // The three factors keep the hills off the roads, the plateau and the pond. None rise within
    // 24 m of a road's middle, and from 105 m they have their full height.
    const float wild = SmoothStep(24, 105, ToRoad(place)) * (1 - Levelness(place)) * (1 - NearPond(place));
    const float hills = wild * (21 + 9 * Noise(place.x / 90, place.y / 90));
    const float beyond = SmoothStep(0, 300, std::max(std::abs(place.x), std::abs(place.y)) - kHalf);
    // The bowl is dug 0.6 m deeper than the shore. At its centre the ground is at -7 - 0.35 - 0.6
    // = -7.95 and the water at -7.62, so it is 0.33 m deep. At the rim the ground, at -7.35, hides
    // the edge of the water's disc.
    const float pond = 0.6f * SmoothStep(kPondRadius, kPondRadius - 25, glm::distance(place, kPond));
    return RoadLevel(place) - sunk + hills - pond + beyond * (70 + 45 * Noise(place.x / 170, place.y / 170));
  }

  Vec3 OnGround(Vec2 place) const { return {place.x, terrain.HeightAt(place), place.y}; }
};

Color Cover(Vec3 place, Vec3 normal) {
  const Vec2 at{place.x, place.z};
  if (glm::distance(at, kPond) < kPondRadius - 4) return kGravel;
  const Color meadow = Lerp(kGrass, Color::Hex(0xB2B84E), 0.2f + 0.7f * Noise(at.x / 75, at.y / 75));
  // Steeper ground turns to the darker green, entirely so at a normal.y of 0.857, about 31
  // degrees. Levelness comes last and brings the plateau back to plain grass.
  const Color mixed = Lerp(Lerp(meadow, Color::Hex(0x5A8C44), (1 - normal.y) * 7), kGrass, Levelness(at));
  return mixed.Shaded(1 + 0.04f * Noise(at.x / 3, at.y / 3));
}

void Ground(WorldPlan& plan, const Estate& estate) {
  const std::vector<float> edges = EvenLines(-kHalf - 2 * WorldPlan::kChunk, kHalf + 2 * WorldPlan::kChunk, 10);
  for (size_t x = 1; x < edges.size(); ++x) {
    for (size_t z = 1; z < edges.size(); ++z) {
      const Rect area{{edges[x - 1], edges[z - 1]}, {edges[x], edges[z]}};
      const Vec2 middle = area.Centre();
      // The middle picks the chunk, because the corners lie on the borders between chunks.
      Scenery& chunk = plan.ChunkAt({middle.x, 0, middle.y});
      const MeshBuilder skin = estate.terrain.Skin(area, Cover, Facets::Smooth);
      chunk.ground.Append(skin);
      // Only the 6 by 6 areas inside the estate's edge get a floor as well.
      if (std::max(std::abs(middle.x), std::abs(middle.y)) < kHalf) chunk.floor.Append(skin);
    }
  }
  // It is shallow enough to drive through.
  Turned(plan.ChunkAt({kPond.x, 0, kPond.y}).water, {kPond.x, kPondLevel - 0.62f, kPond.y}, {{kPondRadius, 0}, {0, 0}},
         16, Matte(0x4FA9CC));
  plan.Put(Gazebo(), {estate.OnGround(kPond)});
  plan.AddCoin(estate.OnGround(kPond + Vec2(14, 0)));
}

void Boundary(WorldPlan& plan, const Estate& estate) {
  for (float yaw : {0.f, 90.f, 180.f, 270.f}) {
    const auto post = [&](float along) { return Euler(0, yaw, 0) * Vec3(kWall, 0, along); };
    const auto grounded = [&](Vec3 place) { return estate.OnGround({place.x, place.z}); };
    // 980 m in steps of 14 makes 70 panels, which end exactly at the corner. Both ends of a panel
    // are set on the terrain, so the wall follows the slopes.
    for (float along = -kWall; along < kWall; along += kCell) {
      plan.ChunkAt(post(along)).Put(StoneWall(grounded(post(along)), grounded(post(along + kCell)), 2.2f));
    }
    // Half a metre towards the origin. A bar lies to the right of its line, here the outer side,
    // so its inner face stands at 489.5, just before the stones at 490. The bars run on to 504 and
    // cross at the corners, which leaves no gap.
    const Vec3 inset = -post(0) / kWall * 0.5f;
    plan.Bar(post(-kHalf) + inset, post(kHalf) + inset);
  }
}

// One tree at most to each square of a grid, so that a car can always pass between them.
void Woods(WorldPlan& plan, const Estate& estate) {
  // Neighbours that are shifted towards each other are still 17 - 2 * 4.5 = 8 m apart.
  constexpr float kSpacing = 17, kJitter = 4.5f;
  constexpr std::array kLeaves{0x5FA548u, 0x7DB044u, 0xE2A232u, 0x4F9444u};
  const auto conifers = Variants(2, Conifer), farConifers = Distant(conifers);
  const auto broadleaves = Variants(4, [&](int seed) { return Broadleaf(seed, Color::Hex(kLeaves[seed - 1])); });
  const auto boulders = Variants(2, [](int seed) { return Boulder(seed, Color::Hex(0xA5A29A)); });
  RandomStream& random = plan.random;
  for (float x = -kHalf - 130; x < kHalf + 130; x += kSpacing) {
    for (float z = -kHalf - 130; z < kHalf + 130; z += kSpacing) {
      const Vec2 place{x + random.Range(-kJitter, kJitter), z + random.Range(-kJitter, kJitter)};
      const float thickness = Noise(x / 110 + 9, z / 110),
                  beyondWall = std::max(std::abs(place.x), std::abs(place.y)) - kWall;
      // Noise gathers the trees into groves: at a thickness of -0.4 the first chance is 0, and
      // only the second leaves a lone one here and there.
      if (!random.Chance(0.3f + 0.75f * thickness) && !random.Chance(0.07f)) continue;
      if (beyondWall > 6) plan.Plant(farConifers, estate.OnGround(place), {1.3f, 2});
      if (beyondWall > -8 || glm::length(place) < kPlateau || glm::distance(place, kPond) < kPondRadius + 4) continue;
      // Tarmac and verge end 6.5 + 4.5 = 11 m from the middle, so 6 m stay free beside them.
      if (estate.ToRoad(place) < 17) continue;
      plan.Plant(random.Chance(0.07f)        ? boulders
                 : z + 300 * thickness > 120 ? conifers
                                             : broadleaves,
                 estate.OnGround(place), {1, 1.6f});
    }
  }
}

void Roadsides(WorldPlan& plan, const Estate& estate) {
  const Scenery cypress = Cypress();
  for (size_t i = 0; i < estate.roads.size(); ++i) {
    const WindingRoad& road = estate.roads[i];
    const bool isRing = i == 0;
    road.Lay(plan, isRing ? 0.05f : 0.01f, Lerp(kGrass, kGravel, 0.45f));
    for (int station = 4; !isRing && station < road.Stations() - 6; station += 4) {
      for (float offset : {-12.f, 12.f}) {
        const Vec3 place = road.PoseAt(station, offset).position;
        // PoseAt gives the height of the road's surface, from which the terrain departs, so the
        // tree is set on the ground again.
        plan.Put(cypress, {estate.OnGround({place.x, place.z})});
      }
    }
    for (int station = 30; isRing && station < road.Stations(); station += 90) {
      const Pose beside = road.PoseAt(station, 12);
      // A row runs across its yaw, so the added 90 lines the props up along the road.
      plan.AddProps(PropMaterial::Stone, beside.position, EulerAngles(beside.rotation).y + 90, 2);
    }
  }
  const Pose start = estate.roads[0].PoseAt(8);
  Scenery gantry = ChequeredGantry("HILL RING");
  gantry.ground = {};  // its line on the road is for level ground
  // The ground beside the road is 0.35 m below its level here, so half a metre down keeps the feet
  // from hanging in the air.
  plan.Put(gantry, {start.position - kUp * 0.5f, EulerAngles(start.rotation).y});
}

// A mark that tyres left, sliding round a point.
void SkidArc(MeshBuilder& mesh, Vec3 centre, float radius, float from, float sweep) {
  constexpr int kSteps = 12;
  for (float track : {radius, radius + 1.6f}) {
    MeshBuilder::Rows rows;
    for (int step = 0; step <= kSteps; ++step) {
      const float t = float(step) / kSteps, half = 0.02f + 0.2f * std::sin(kPi * t);
      const Vec3 out = Euler(0, from + sweep * t, 0) * -kRight;
      rows.push_back({centre + out * (track + 2 * t + half), centre + out * (track + 2 * t - half)});
    }
    mesh.Grid(rows, Matte(0x3F424C));
  }
}

// The yard is built around its own middle and put down whole, so places given straight to the plan
// need `middle` added. Paint lies 2 to 4 cm up, over the tarmac at 1.5 cm.
void DriftYard(WorldPlan& plan) {
  const Vec2 size = kYard.Size();
  const Vec3 middle{kYard.Centre().x, 0, kYard.Centre().y};
  Scenery yard;
  const Terrain tarmac(EvenLines(-size.x / 2, size.x / 2, 16), EvenLines(-size.y / 2, size.y / 2, 11),
                       [](Vec2) { return 0.015f; });
  yard.ground = tarmac.Skin(
      [](Vec3 at, Vec3) { return Color::Hex(0x5C606C).Shaded(1 + 0.06f * Noise(at.x / 7, at.z / 7)); }, Facets::Smooth);
  for (float side : {-1.f, 1.f}) {
    const auto kerb = [](float at) { return int(at / 4) % 2 ? Matte(0xDD3B30) : kWhitePaint; };
    // The first patch covers 8 to 12, so 16 m stay open in the middle of the edge. Along z the
    // start at 9 leaves 14 m. The roads that come in are 13 m wide.
    for (float x = 10; x < size.x / 2; x += 4) {
      for (float z : {-size.y / 2, size.y / 2}) Patch(yard.body, {side * x, 0.035f, z}, {4, 1.2f}, kerb(x));
    }
    for (float z = 9; z < size.y / 2; z += 4) {
      for (float x : {-size.x / 2, size.x / 2}) Patch(yard.body, {x, 0.04f, side * z}, {1.2f, 4}, kerb(z));
    }
    const Vec3 island{side * 36, 0, 8};
    yard.Put(TyreIsland(), {island + kUp * 0.02f});
    for (float radius : {13.f, 25.f})
      Turned(yard.body, island + kUp * 0.025f, {{radius + 0.35f, 0}, {radius, 0}}, 36, Matte(0xF2C230));
    for (float arc = 0; arc < 5; ++arc)
      SkidArc(yard.detail, island + kUp * 0.035f, 8 + 2.7f * arc, plan.random.Range(0.f, 360.f), 150);
    yard.Put(Grandstand(side < 0 ? "DRIFT YARD" : "GO SIDEWAYS", plan.random),
             {{side * (size.x / 2 + 14), 0, 34}, side * 90});
    for (float x : {14.f, 45.f, 78.f})
      yard.Put(Flag(Color::Hex(side < 0 ? 0xDD3B30 : 0x2F7FD0)), {{side * x, 0, -size.y / 2 - 4}});
    yard.Put(Ramp(2.2f, 1), {{side * 60, 0, -size.y / 2 - 18}, -side * 90});
    plan.AddCoin(middle + island + kForward * 14.f);
    plan.AddProps(PropMaterial::Glass, middle + Vec3(side * 42, 0, 42), 0, 5, 11);
    plan.AddProps(PropMaterial::Metal, middle + Vec3(side * 73, 0, -44), 90, 2);
    plan.AddProps(PropMaterial::Wood, middle + Vec3(side * 73, 0, 24), 90, 2);
  }
  for (float x = -52.5f; x < 53; x += 7) {
    plan.places.spawnPoints.push_back({middle + Vec3(x, 0, -30)});
    Patch(yard.detail, {x, 0.035f, -26.5f}, {3.4f, 0.25f}, kWhitePaint);
  }
  plan.places.respawnPoints.push_back({middle});
  yard.floor.Append(yard.ground);
  plan.Put(yard, {middle});
}

void Grounds(WorldPlan& plan) {
  Scenery garden;
  Turned(garden.ground, kUp * 0.015f, {{kForecourtRadius, 0}, {0, 0}}, 28, {kGravel});
  // From z 4 to 36 in the world, so it joins the yard's edge at 5 to the round forecourt, which
  // begins at 30.
  Patch(garden.ground, {0, 0, -42}, {16, 32}, {kGravel});
  Patch(garden.ground, {0, 0, 30}, {120, 30}, {kGravel});
  garden.Put(Fountain());
  const Scenery blossom = Broadleaf(5, Color::Hex(0xF5A9C0));
  for (float side : {-1.f, 1.f}) {
    for (float z : {-48.f, -34.f}) garden.Put(Lantern(), {{side * 9.5f, 0, z}});
    garden.Put(Hedge({52, 1.5f, 1.8f}), {{side * 42, 0, -48}});
    garden.Put(Hedge({1.8f, 1.5f, 44}), {{side * 76, 0, -14}});
    for (float z : {-32.f, -14.f, 4.f}) {
      garden.Put(FlowerBed(Color::Hex(z == -14 ? 0xFFD23C : 0xF0507A), plan.random), {{side * 48, 0, z}});
      garden.Put(blossom, Siting::Natural({side * 65, 0, z}, {1, 1.2f}, plan.random));
    }
    for (float z : {24.f, 38.f, 52.f}) garden.Put(Cypress(), {{side * 66, 0, z}, 0, 1.4f});
    plan.AddCoin(kForecourt + kRight * (side * 20));
  }
  plan.places.respawnPoints.push_back({kForecourt - kForward * 26.f, Euler(0, 180, 0)});
  garden.floor.Append(garden.ground);
  plan.Put(garden, {kForecourt});
  plan.Put(Mansion(), {kHouse, 0, 1.2f});
}

}  // namespace

WorldPlan PlanMansion() {
  // Shared, because groundAt still needs it after this function returns. It also keeps the Estate
  // in one place for the lambda in its terrain.
  const auto estate = std::make_shared<const Estate>();
  WorldPlan plan;
  plan.air = {.zenith = Color::Hex(0x4A86D2),
              .horizon = Color::Hex(0xF7DDB8),
              .ground = Color::Hex(0xA0A078),
              .towardsSun{-0.6f, 0.5f, -0.6f},
              .sunColor = Color::Hex(0xFFE6BC),
              .sunIntensity = 1.25f,
              .ambientIntensity = 1,
              .fogDensity = 0.0014f,
              .haze = 0.3f,
              .clouds = 0.3f};
  plan.horizon.AddRange({10, 13, Color::Hex(0x5F8F74, 0.6f)});
  plan.horizon.AddRange({.height = 17, .peaks = 11, .color = Color::Hex(0x6C74A8, 0.62f), .snowLine = 12});
  plan.bedrock = -40;
  // This must be set before Roadsides and DriftYard, whose props ask for it and would otherwise
  // stand at 0. In the yard it gives -0.02 + 0.04 = 0.02, just over the tarmac.
  plan.groundAt = [estate](Vec2 place) { return estate->terrain.HeightAt(place) + 0.04f; };
  plan.portraitEye = {-46, 12, -14};
  plan.portraitSubject = {-6, 13, 100};
  Ground(plan, *estate);
  Boundary(plan, *estate);
  Roadsides(plan, *estate);
  Woods(plan, *estate);
  DriftYard(plan);
  Grounds(plan);
  return plan;
}

}  // namespace qv
