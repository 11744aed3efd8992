#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/audio/clip.h"

namespace qv {

enum class EngineKind { Four, Six, V8, HighRevving };

enum class Seat { Outside, Inside };

// A loop as it sounds on load and off it.
struct LoadClips {
  std::shared_ptr<AudioClip> on;
  std::shared_ptr<AudioClip> off;
  float rpm;  // at which it plays at pitch 1
};

// Everything that one kind of engine sounds like from one seat.
struct EngineClips {
  LoadClips idle;  // on load only
  LoadClips low;
  LoadClips medium;
  LoadClips high;
  LoadClips rasp;
  LoadClips intake;                    // at the rasp's rpm
  std::shared_ptr<AudioClip> limiter;  // at the high layer's rpm
  std::vector<std::shared_ptr<AudioClip>> intakeBursts;
  std::vector<std::shared_ptr<AudioClip>> valves;
  std::vector<std::shared_ptr<AudioClip>> shortCrackles;
  std::vector<std::shared_ptr<AudioClip>> longCrackles;

  static const EngineClips& Of(EngineKind kind, Seat seat);
};

struct MotorClips {
  std::array<LoadClips, 3> layers;  // slow to fast
  LoadClips inverter;               // of fixed pitch
  std::shared_ptr<AudioClip> idle;

  static constexpr float kTopRpm = 16000;

  static const MotorClips& Of(Seat seat);
};

}  // namespace qv
