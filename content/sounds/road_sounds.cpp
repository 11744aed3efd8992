/*
 * Builds the horns, tyres, wind, nitro, gears and small cabin noises, and registers each by name.
 * Held sounds are loops, made mostly of layered drones and filtered noise; brief ones are shots
 * made of strikes, thumps and puffs. The levels inside a recipe only set proportions, since the
 * registered level or peak scales the result.
 */
#include "content/sounds/library.h"

namespace qv {
namespace {

constexpr Partial kRelay[] = {{1, 1}, {1.8f, 0.6f, 0.7f}, {3.1f, 0.4f, 0.5f}};

// Two buzzing diaphragms a third apart, each through its trumpet.
void Horn(Track& track, float hertz) {
  // A major third in just tuning: 410 Hz is joined by 512.5 Hz.
  for (const float note : {hertz, hertz * 1.25f}) {
    track.Drone(note, {{1, 0.7f}, {2, 0.8f}, {3, 0.7f}, {4, 0.5f}, {5, 0.45f}, {6, 0.35f}, {7, 0.2f}, {8, 0.12f}},
                0.002f);
  }
  track.Saturate(0.6f).Resonate(hertz * 5.5f, 2, 0.6f).Filter(Pass::Low, 4200);
}

// Held, it repeats without a seam or a dip: its players fade it in and out.
void RegisterHorn(std::string_view name, float hertz) {
  // In 0.8 s both notes complete whole cycles, 328 and 410 for the car and 148 and 185 for the
  // lorry, so Drone keeps the interval exact. Another length or pitch may shift it slightly.
  RegisterLoop(name, 0.8f, 0.26f, [=](Track& track) { Horn(track, hertz); });
}

void TyreSqueal(Track& track) {
  track.Layer(1, [](Track& t) { t.Drone(920, {{1, 1}, {2, 0.45f}, {3, 0.18f}}, 0.05f).Flutter(31, 0.5f); });
  track.Layer(0.6f, [](Track& t) { t.Drone(1130, {{1, 1}, {2, 0.3f}}, 0.07f).Flutter(17, 0.8f); });
  track.Layer(0.7f, [](Track& t) { t.Hiss().Filter(Pass::Band, 1050, 5); });
  track.Layer(0.5f, [](Track& t) { t.Hiss().Filter(Pass::Band, 420, 0.8f).Filter(Pass::Low, 2500).Flutter(60, 0.6f); });
}

void Nitro(Track& track) {
  track.Layer(1, [](Track& t) { t.Hiss().Filter(Pass::Low, 260, 1.2f).Flutter(38, 0.6f); });
  track.Layer(0.6f,
              [](Track& t) { t.Hiss().Filter(Pass::Band, 1100, 0.9f).Filter(Pass::Low, 4000).Flutter(22, 0.3f); });
  track.Layer(0.35f, [](Track& t) { t.Hiss().Filter(Pass::Band, 4600, 2.5f).Filter(Pass::Low, 8000); });
}

// Brightness moves the filters and the whistle together. At 0.45 the main band drops from 600 to
// 270 Hz and the whistle's level from 0.2 to 0.09.
void Wind(Track& track, float brightness) {
  track.Layer(1, [](Track& t) { t.Hiss().Filter(Pass::Low, 170).Flutter(7, 0.4f); });
  track.Layer(0.9f, [=](Track& t) {
    t.Hiss().Filter(Pass::Band, 600 * brightness, 0.6f).Filter(Pass::Low, 3500 * brightness).Flutter(2, 0.25f);
  });
  track.Layer(0.2f * brightness, [](Track& t) { t.Hiss().Filter(Pass::Band, 1350, 7).Flutter(1.3f, 0.8f); });
}

// The mesh of two gears, with a sideband for each turn of the shaft.
void GearWhine(Track& track, float hertz) {
  // The sidebands lie 4.5% to either side, 63 Hz at a mesh of 1400 Hz.
  track.Drone(hertz, {{1, 1}, {0.955f, 0.25f}, {1.045f, 0.25f}, {2, 0.45f}, {3, 0.2f}, {0.5f, 0.3f}}, 0.004f);
  track.Flutter(24, 0.25f).Layer(0.18f, [=](Track& t) { t.Hiss().Filter(Pass::Band, 2 * hertz, 3); });
}

}  // namespace

void RegisterRoadSounds() {
  RegisterHorn("Horn", 410);
  RegisterHorn("LorryHorn", 185);
  RegisterLoop("TyreSqueal", 2, 0.22f, TyreSqueal);
  RegisterLoop("Nitro", 2, 0.22f, Nitro);
  RegisterLoop("WindOutside", 3, 0.2f, [](Track& track) { Wind(track, 1); });
  RegisterLoop("WindInside", 3, 0.14f, [](Track& track) { Wind(track, 0.45f); });
  RegisterLoop("GearWhine", 1, 0.2f, [](Track& track) { GearWhine(track, 1400); });
  RegisterLoop("ReverseWhine", 1, 0.2f, [](Track& track) { GearWhine(track, 760); });
  RegisterLoop("ReverseBeep", 0.8f, 0.12f, [](Track& track) {
    track.Drone(1100, {{1, 1}, {3, 0.2f}});
    // Sounds for the first 0.4 s with ramps of 10 ms, which prevent clicks. After that the smaller
    // term is negative and the gain 0, which gives the pause before the loop repeats.
    track.Shape([](float t) { return SmoothStep(0, 0.01f, std::min(t, 0.4f - t)); });
  });
  RegisterShot("GearShift", 0.25f, 0.4f, [](Track& track) {
    // Two events: a light click at once, then the clunk of the gear 45 ms later.
    track.Strike({0, 0.0005f, 0.008f}, 1250, kRelay, 0.35f).Puff({0, 0.01f, 0.025f}, {2200, 1200}, 1, 0.15f);
    track.Thump({0.045f, 0.002f, 0.025f}, {190, 85, 0.04f}, 1).Strike({0.045f, 0.0005f, 0.012f}, 620, kRelay, 0.4f);
  });
  RegisterShot("Indicator", 0.08f, 0.3f, [](Track& track) {
    track.Strike({0, 0.0003f, 0.005f}, 1500, kRelay).Strike({0.002f, 0.001f, 0.01f}, 480, kRelay, 0.5f);
  });
  RegisterShot("Whoosh", 0.9f, 0.8f, [](Track& track) {
    // Both puffs would outlast the 0.9 s; the fade at the end of a shot closes them.
    track.Puff({0, 0.13f, 0.15f}, {1900, 330, 0.4f}, 1.1f, 1).Puff({0.03f, 0.12f, 0.17f}, {260, 90, 0.4f}, 1, 0.9f);
    track.Filter(Pass::Low, 5000);
  });
}

}  // namespace qv
