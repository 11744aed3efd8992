/*
 * Composes the interface's short sounds out of a few struck instruments and registers each under a
 * name. An instrument is a list of partials, a Tune says which of its notes sound and when, and
 * Play turns that into strikes on a Track. The recipes mix in puffs and thumps, and each ends with
 * Room, a treatment, once its sources are on the track.
 */
#include "content/sounds/library.h"
#include "content/sounds/sounds.h"

namespace qv {
namespace {

constexpr Partial kWoodBar[] = {{1, 1}, {2, 0.18f, 0.6f}, {3.93f, 0.35f, 0.35f}, {9.2f, 0.08f, 0.15f}};
// The first two partials lie 0.4% apart and so beat against each other: on note 12, 587 Hz, about
// 2.3 times a second.
constexpr Partial kChime[] = {
    {1, 1}, {1.004f, 0.4f}, {2, 0.4f, 0.7f}, {3.01f, 0.2f, 0.5f}, {4.2f, 0.12f, 0.3f}, {5.43f, 0.06f, 0.2f}};
constexpr Partial kCoin[] = {{1, 1}, {1.51f, 0.3f, 0.8f}, {2.32f, 0.45f, 0.6f}, {3.7f, 0.2f, 0.4f}};
constexpr Partial kBrass[] = {{1, 1},          {1.006f, 0.5f},   {2, 0.7f, 0.9f},   {2.01f, 0.3f},   {3, 0.5f, 0.8f},
                              {4, 0.3f, 0.7f}, {5, 0.2f, 0.55f}, {6, 0.12f, 0.45f}, {8, 0.06f, 0.3f}};

// Semitones from the D above middle C: the whole interface plays in D major.
float Note(int semitones) { return 293.66f * std::exp2(float(semitones) / 12); }

struct Tune {
  std::span<const Partial> instrument;
  std::vector<int> notes;
  float beat;  // seconds from note to note; 0 for a chord
  float decay;
  float at = 0;
};

// Starts each note one beat after the last, from tune.at on; a beat of 0 leaves them together.
Track& Play(Track& track, const Tune& tune, float gain = 1) {
  float at = tune.at;
  for (const int note : tune.notes) {
    track.Strike({at, 0.002f, tune.decay}, Note(note), tune.instrument, gain);
    // A tick of noise at the onset, its band held at 3200 Hz. It scales with the gain, to stay in
    // proportion to the note.
    track.Puff({at, 0.0005f, 0.003f}, {3200}, 1, 0.25f * gain);
    at += tune.beat;
  }
  return track;
}

void RegisterTap(std::string_view name, float peak, const std::vector<int>& notes, float decay) {
  // Captures by value, so that the recipe has its own copy of the notes after the caller's
  // temporary vector is gone.
  RegisterShot(name, 0.22f, peak, [=](Track& track) { Play(track, {kWoodBar, notes, 0.05f, decay}).Room(0.05f); });
}

void RegisterButtons() {
  RegisterTap("Ui/Down", 0.2f, {0}, 0.01f);
  RegisterTap("Ui/Up", 0.1f, {12}, 0.006f);
  RegisterTap("Ui/Click", 0.36f, {19}, 0.025f);
  RegisterTap("Ui/Back", 0.34f, {16, 9}, 0.025f);
  RegisterTap("Ui/Cancel", 0.34f, {7, 0}, 0.03f);
  RegisterTap("Ui/Option", 0.3f, {16, 21}, 0.018f);
}

void RegisterNotices() {
  RegisterShot("Ui/Result", 1.2f, 0.5f, [](Track& track) {
    // The puff swells for 0.09 s, and the thump and the first chime start just as it peaks.
    track.Puff({0, 0.09f, 0.04f}, {500, 3500, 0.2f}, 1.5f, 0.5f).Thump({0.09f, 0.002f, 0.07f}, {150, 73}, 1.2f);
    Play(track, {kChime, {12, 19, 28}, 0.02f, 0.22f, 0.09f}).Room(0.15f);
  });
  RegisterShot("Ui/NearMiss", 0.7f, 0.5f, [](Track& track) {
    track.Puff({0, 0.04f, 0.1f}, {2600, 450, 0.25f}, 1.2f, 1.3f);
    Play(track, {kChime, {24, 31}, 0.06f, 0.09f, 0.02f}, 0.6f).Room(0.1f);
  });
  RegisterShot("Ui/Cash", 1.1f, 0.55f, [](Track& track) {
    // Nine coins, 0.035 s apart, start between 0 and 0.28 s. Their pitches come from the track's
    // own random stream.
    for (int coin = 0; coin < 9; ++coin) {
      track.Strike({0.035f * float(coin), 0.0005f, 0.03f}, track.random.Range(2400.f, 4200.f), kCoin, 0.3f);
    }
    Play(track, {kChime, {24, 28, 36}, 0.07f, 0.2f, 0.05f}).Room(0.12f);
  });
  RegisterShot("Ui/Chat", 0.5f, 0.35f, [](Track& track) {
    Play(track, {kWoodBar, {21, 28}, 0.09f, 0.07f}).Room(0.1f);
  });
}

void RegisterFanfares() {
  RegisterShot("CountdownTick", 0.6f, 0.55f, [](Track& track) {
    // Note 7 is 440 Hz, and the thump falls towards 110, two octaves below. Thumps that end at 73
    // Hz do the same for the D: 293.66 / 4 is 73.4.
    Play(track, {kBrass, {7}, 0, 0.11f}).Thump({0, 0.002f, 0.05f}, {170, 110}, 0.7f).Room(0.1f);
  });
  RegisterShot("CountdownGo", 1.3f, 0.7f, [](Track& track) {
    Play(track, {kBrass, {12, 19, 24}, 0, 0.3f}).Thump({0, 0.002f, 0.12f}, {180, 73}, 1.6f).Room(0.15f);
  });
  RegisterShot("Coin", 0.55f, 0.45f, [](Track& track) { Play(track, {kCoin, {31, 36}, 0.065f, 0.08f}).Room(0.08f); });
  RegisterShot("Reward", 1.5f, 0.55f, [](Track& track) {
    Play(track, {kChime, {12, 16, 19, 24, 28, 31}, 0.065f, 0.22f}).Room(0.2f);
  });
  RegisterShot("LevelUp", 2.2f, 0.7f, [](Track& track) {
    Play(track, {kBrass, {0, 4, 7, 11}, 0.11f, 0.09f});
    // The run's notes start at 0, 0.11, 0.22 and 0.33 s; this chord follows at 0.46, and the
    // chimes climb over it from 0.55.
    Play(track, {kBrass, {0, 7, 12, 16}, 0, 0.4f, 0.46f}, 0.7f).Thump({0.46f, 0.002f, 0.15f}, {150, 73}, 1);
    Play(track, {kChime, {24, 28, 31, 36}, 0.08f, 0.25f, 0.55f}, 0.45f).Room(0.2f);
  });
}

}  // namespace

void RegisterUiSounds() {
  RegisterButtons();
  RegisterNotices();
  RegisterFanfares();
}

}  // namespace qv
