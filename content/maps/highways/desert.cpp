/*
 * Lays out a desert highway of dunes, mesas, wind turbines and one filling station. Nearly all of
 * a piece's common furniture comes from Scrub, which the other piece functions call directly or
 * through Plain and Canyon before adding their landmarks. Relief gives the ground its height and
 * OnGround sets things upon it, while objects placed at y = 0 count on the ground being level
 * there. The place of Station in the list must agree with kStation, because the relief is
 * flattened for it.
 */
#include "content/maps/highways/landscape.h"
#include "content/scenery/buildings.h"
#include "content/scenery/nature.h"
#include "content/scenery/roadside.h"
#include "content/scenery/structures.h"

namespace qv {
namespace {

using namespace Kit;

constexpr float kPylonLine = -44, kPoleLine = 13;  // x
constexpr int kStation = 5;                        // a piece

float Relief(Vec2 place) {
  const float out = std::abs(place.x);
  // Level up to 18 from the centre line, so the road, the rail and the poles at 13 need no height
  // of their own. The second term lifts the land by up to 9 towards the horizon.
  const float dunes = SmoothStep(18, 70, out) * (2.2f + 3 * LoopNoise(place, 45)) + SmoothStep(90, 400, out) * 9;
  // Takes the dunes away around the station, fully up to 60 from the road and no longer at all
  // from 100.
  return dunes * (1 - WithinPieces(place.y, kStation, kStation, 20) * SmoothStep(100, 60, out));
}

Color Cover(Vec3 place, Vec3) {
  if (std::abs(place.x) < 11) return Color::Hex(0xB79A76);
  return Lerp(Color::Hex(0xE6B877), Color::Hex(0xD59A5C), 0.5f + 0.7f * LoopNoise({place.x, place.z}, 26));
}

Horizon TableLands() {
  Horizon horizon;
  horizon.AddRange({4.6f, 20, Color::Hex(0xB9694A, 0.62f), 1});
  horizon.AddRange({6.5f, 13, Color::Hex(0xA9788A, 0.45f), 0.9f});
  horizon.AddRange({8, 12, Color::Hex(0x8C8CB4, 0.3f)});
  return horizon;
}

void PowerLines(Stretch& road) {
  // The pylon is given the way to the next one's foot, at z = 100 of this piece, so its wires
  // arrive where the following piece starts. That needs a relief without steps at the joints.
  const Vec3 foot = road.OnGround(kPylonLine, 0);
  road.Put(Pylon(road.OnGround(kPylonLine, Stretch::kLength) - foot), {foot});
  const Scenery pole = TelegraphPole(kForward * 50.f);
  // From 70 a span of 50 reaches 120, which is the pole at 20 in the next piece. A piece without
  // PowerLines would leave wires hanging in the air.
  for (float z : {20.f, 70.f}) road.Put(pole, {{kPoleLine, 0, z}});
}

// `side` limits the plants and boulders to one side, and 0 means both. The rail and the power
// lines ignore it.
void Scrub(Stretch& road, float side = 0) {
  road.Line(GuardRail(Stretch::kLength), HighwayMap::kBarrierFace);
  PowerLines(road);
  road.Strew(Variants(3, Cactus), {13, {14.5f, 75}, {0.65f, 1.35f}, side});
  road.Strew(Variants(2, [](int seed) { return Bush(seed, Color::Hex(0x99994F)); }),
             {16, {11, 50}, {0.5f, 1.2f}, side});
  road.Strew(Variants(3, [](int seed) { return Boulder(seed, Color::Hex(0xBE7A4E)); }), {9, {13, 70}, {0.5f, 2}, side});
  road.Strew(std::array{Tuft(Color::Hex(0xD9C274))}, {30, {9.8f, 22}, {0.8f, 1.4f}, side});
}

void AddMesa(Stretch& road, float x, float radius, float height) {
  road.Put(Mesa(road.random.Range(0, 99), radius, height), {road.OnGround(x, road.random.Range(30.f, 70.f))});
}

void Plain(Stretch& road) {
  Scrub(road);
  // Places take turns at left and right. With a radius of 55 the mesa's near edge stays at least
  // 135 from the road.
  AddMesa(road, Stretch::kSides[road.index % 2] * road.random.Range(190.f, 280.f), 55, road.random.Range(45.f, 70.f));
}

void Buttes(Stretch& road) {
  Scrub(road);
  AddMesa(road, 72, 19, 48);
  AddMesa(road, -125, 32, 62);
  road.Put(SpeedSign("130"), {{10.4f, 0, 45}});
}

void WindFarm(Stretch& road) {
  Scrub(road);
  const Scenery turbine = WindTurbine();
  for (float x : {42.f, 105.f, -90.f}) road.Put(turbine, {road.OnGround(x, road.random.Range(10.f, 90.f)), 15});
}

void Canyon(Stretch& road) {
  Scrub(road);
  for (float z : {15.f, 50.f, 85.f}) {
    // The right wall comes to 32 from the centre line (47 - 15). The left one stops at 60 (78 -
    // 18), which leaves the pylons at -44 free.
    road.Put(Mesa(road.random.Range(0, 99), 15, road.random.Range(22.f, 38.f)), {{47, 0, z}});
    road.Put(Mesa(road.random.Range(0, 99), 18, road.random.Range(30.f, 46.f)), {{-78, 0, z}});
  }
}

void Arch(Stretch& road) {
  Canyon(road);
  road.Put(RockArch(), {{0, 0, 45}});
}

void Station(Stretch& road) {
  // Plants go on the left only, as the right belongs to the station.
  Scrub(road, -1);
  // Stands at y = 0 without OnGround, which is right only where Relief is flattened, at kStation.
  road.Put(FillingStation("LAST STOP", Color::Hex(0xD8402F)), {{31, 0, 50}, 62});
  road.Put(WaterTower(), {{26, 0, 85}});
}

void Hoarding(Stretch& road) {
  Plain(road);
  road.Put(Billboard("MIRAGE", "MOTEL AND POOL", Color::Hex(0x159AA8), Color::Hex(0xFFE9A8)),
           {road.OnGround(23, 45), 15});
}

void Junction(Stretch& road) {
  Plain(road);
  road.Put(SignGantry("DRY WELLS", "RED MESA", Color::Hex(0x167A4B)), {{0, 0, 55}});
}

}  // namespace

// Built on the first call and kept. The portrait starts 55 into the first canyon, so the arch at
// 845 stands 90 ahead of the eye.
const Landscape& Desert() {
  static const Landscape landscape{.air = {.zenith = Color::Hex(0x2F7BD6),
                                           .horizon = Color::Hex(0xF0DFC4),
                                           .ground = Color::Hex(0xC09A74),
                                           .towardsSun{0.55f, 0.68f, -0.42f},
                                           .sunColor = Color::Hex(0xFFF1D6),
                                           .sunIntensity = 1.15f,
                                           .ambientIntensity = 0.9f,
                                           .fogDensity = 0.0016f,
                                           .haze = 0.15f,
                                           .clouds = 0.22f},
                                   .tarmac = Color::Hex(0x57545A),
                                   .levelReach = 22,
                                   .relief = Relief,
                                   .cover = Cover,
                                   .horizon = TableLands,
                                   .pieces = {Plain, Buttes, Hoarding, WindFarm, WindFarm, Station, Plain, Canyon, Arch,
                                              Canyon, Junction, WindFarm, Buttes, Plain},
                                   .portraitFrom = 755};
  return landscape;
}

}  // namespace qv
