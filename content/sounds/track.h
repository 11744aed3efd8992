#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <span>
#include <vector>

#include "engine/audio/clip.h"
#include "engine/core/math.h"
#include "engine/core/random.h"

namespace qv {

enum class Pass { Low, Band, High };

// One way in which a struck thing rings, relative to its note.
struct Partial {
  float ratio;
  float gain;
  float decay = 1;
};

// Rises over `attack` and falls to a third in every `decay`; all in seconds.
struct Envelope {
  float at = 0;
  float attack = 0.001f;
  float decay = 0.1f;
};

// From one frequency towards another, most of the way in `seconds`.
struct Glide {
  float from;
  float to = from;
  float seconds = 0.1f;
};

// A sound in the making. On a loop everything wraps around, filters and echoes included, so it has no seam.
class Track {
 public:
  using Compose = std::function<void(Track&)>;

  std::vector<float> samples;
  RandomStream random;

  // A clip that is played once, brought to that peak; and one that repeats, brought to that RMS level.
  static std::shared_ptr<AudioClip> Shot(float seconds, float peak, const Compose& compose, uint64_t seed = 1);
  static std::shared_ptr<AudioClip> Loop(float seconds, float level, const Compose& compose, uint64_t seed = 1);

  float Seconds() const { return float(samples.size()) / kSampleRate; }

  // Composes on a blank track of this length, and adds that at an RMS level.
  Track& Layer(float level, const Compose& compose);

  // ---- Sources

  Track& Hiss();
  Track& Puff(Envelope envelope, Glide band, float resonance, float gain);
  Track& Thump(Envelope envelope, Glide pitch, float gain);
  Track& Strike(Envelope envelope, float hertz, std::span<const Partial> partials, float gain = 1);

  // Held throughout, its pitch wavering by that share.
  Track& Drone(float hertz, std::initializer_list<Partial> partials, float waver = 0);

  // ---- Treatments

  Track& Filter(Pass pass, float hertz, float resonance = 0.7f);
  Track& Resonate(float hertz, float resonance, float gain);  // adds that band once more

  // Echoes that grow duller; with negative feedback, a pipe open at one end.
  Track& Reflect(float seconds, float feedback, float dampingHertz);
  Track& Room(float wet);
  Track& Saturate(float drive);
  Track& Flutter(float hertz, float depth);  // an uneven tremolo
  Track& Shape(const std::function<float(float seconds)>& gain);
  Track& Level(float rms);

  // A smooth random course from about -1 to 1, with about that many bumps a second.
  std::vector<float> Wander(float hertz);

 private:
  Track(size_t length, bool loops, uint64_t seed) : samples(length), random(seed), loops(loops) {}

  void Sound(Envelope envelope, auto&& next);
  void Treat(auto&& process);

  bool loops;
};

}  // namespace qv
