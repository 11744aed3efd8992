/*
 * Builds the sounds of crashes, scraping, an explosion and breaking materials. Most combine a low
 * thump with Scatter, which strews many small ringing pieces over time, and end in a filter and a
 * short room. RegisterImpactSounds names them and sets their lengths and peaks.
 */
#include "content/sounds/library.h"

namespace qv {
namespace {

// Ratio to the base pitch, gain and share of the decay. The ratios are not whole numbers, which
// makes the ring metallic rather than musical.
constexpr Partial kSheetMetal[] = {
    {1, 1}, {1.47f, 0.8f, 0.9f}, {2.09f, 0.7f, 0.7f}, {2.83f, 0.6f, 0.6f}, {4.11f, 0.4f, 0.5f}, {5.9f, 0.3f, 0.3f}};
constexpr Partial kShard[] = {{1, 1}, {1.63f, 0.6f, 0.7f}, {2.41f, 0.4f, 0.5f}};
constexpr Partial kBlock[] = {{1, 1}, {2.57f, 0.6f, 0.6f}, {4.6f, 0.35f, 0.4f}};

// Pieces that fly and settle: thick and loud at first, then ever fewer and fainter.
struct Debris {
  std::span<const Partial> piece;
  int count;
  float seconds;
  float lowHertz;
  float highHertz;
  float ring;  // seconds
  float grit;
};

constexpr Debris kPanels{kSheetMetal, 22, 0.5f, 160, 900, 0.035f, 0.9f};
constexpr Debris kGlass{kShard, 45, 0.8f, 2300, 6500, 0.03f, 0.3f};

void Scatter(Track& track, const Debris& debris, float gain) {
  for (int i = 0; i < debris.count; ++i) {
    // Squaring this crowds the pieces towards the start: half of them land in the first quarter of
    // the time. For the panels that is 0.125 s, by when the force has dropped to about a quarter.
    const float late = (float(i) + track.random.Value()) / float(debris.count);
    const float at = late * late * debris.seconds;
    // Spreads the pitch evenly by ratio, so the middle of 160 to 900 Hz is 380 and not 530.
    const float hertz = debris.lowHertz * std::pow(debris.highHertz / debris.lowHertz, track.random.Value());
    const float force = gain * std::exp(-2.8f * late) * track.random.Range(0.4f, 1.f);
    track.Strike({at, 0.0004f, debris.ring}, hertz, debris.piece, force);
    track.Puff({at, 0.0004f, 0.012f}, {3 * hertz}, 0.8f, 2 * force * debris.grit);
  }
}

void Crash(Track& track, float violence) {
  track.Thump({0, 0.002f, 0.06f + 0.08f * violence}, {135, 48, 0.09f}, 1.5f);
  track.Puff({0, 0.001f, 0.05f + 0.12f * violence}, {2200, 450, 0.2f}, 0.7f, 1.3f);
  Scatter(track, kPanels, 0.4f + 0.4f * violence);
  // Comes before the glass so that the shards stay undistorted. It also brings the body to a fixed
  // level, against which the glass's gain is measured.
  track.Saturate(0.35f);
  Scatter(track, kGlass, 0.2f * violence);
  track.Filter(Pass::Low, 9000).Room(0.08f);
}

void Scrape(Track& track) {
  track.Layer(1,
              [](Track& t) { t.Hiss().Flutter(140, 1).Reflect(0.0017f, 0.75f, 6000).Filter(Pass::Band, 1700, 0.9f); });
  // The first three ratios of kSheetMetal, held instead of struck.
  track.Layer(0.35f, [](Track& t) { t.Drone(1240, {{1, 1}, {1.47f, 0.7f}, {2.09f, 0.5f}}, 0.03f).Flutter(19, 1); });
  track.Layer(0.8f, [](Track& t) { t.Hiss().Filter(Pass::Low, 240).Flutter(45, 0.9f); });
  track.Filter(Pass::Low, 7000);
}

void Explosion(Track& track) {
  track.Thump({0, 0.003f, 0.3f}, {120, 34, 0.25f}, 1.3f).Puff({0, 0.001f, 0.12f}, {3000, 500, 0.2f}, 0.6f, 1.6f);
  track.Puff({0.02f, 0.04f, 0.55f}, {500, 70, 0.9f}, 0.7f, 1.5f).Flutter(26, 0.4f).Saturate(0.5f);
  Scatter(track, {kSheetMetal, 20, 1.7f, 300, 1500, 0.04f, 0.6f}, 0.15f);
  track.Filter(Pass::Low, 7000).Room(0.15f);
}

void RegisterBreak(std::string_view material, Debris debris, float knockHertz) {
  // The extra 0.4 s lets the last pieces and the room ring out.
  RegisterShot(fmt::format("Break/{}", material), debris.seconds + 0.4f, 0.8f, [=](Track& track) {
    track.Thump({0, 0.001f, 0.035f}, {1.6f * knockHertz, knockHertz, 0.04f}, 1);
    Scatter(track, debris, 1);
    track.Filter(Pass::Low, 11000).Room(0.06f);
  });
}

}  // namespace

void RegisterImpactSounds() {
  for (int i = 1; i <= 3; ++i) {
    // Violence rises by thirds to 1. The seed differs as well, so the three do not share one
    // pattern of debris.
    RegisterShot(
        fmt::format("Crash{}", i), 1.2f, 0.95f, [=](Track& track) { Crash(track, float(i) / 3); }, i);
  }
  RegisterLoop("Scrape", 2, 0.2f, Scrape);
  RegisterShot("Explosion", 2.8f, 1, Explosion);
  RegisterBreak("Wood", {kBlock, 20, 0.55f, 220, 820, 0.014f, 0.8f}, 120);
  RegisterBreak("Metal", {kSheetMetal, 11, 0.7f, 310, 1100, 0.11f, 0.35f}, 140);
  RegisterBreak("Glass", kGlass, 330);
  RegisterBreak("Stone", {kBlock, 34, 0.7f, 130, 1300, 0.005f, 1.4f}, 70);
}

}  // namespace qv
