#pragma once

#include <optional>

#include "engine/audio/audio_source.h"

namespace qv {

// The rush of air as this vehicle and the listener pass each other: louder and higher the faster they do.
class PassingWhoosh : public Component {
 public:
  Ref<AudioSource> source;  // with the clip
  float reach = 8;          // m to either side
  float slowest = 12;       // m/s of closing speed, below which nothing is heard
  float fastest = 60;       // and at which it is in full voice
  float lead = 0.18f;       // seconds that the clip takes to swell

 protected:
  NEEDS_WIRING(source)

  void OnEnable() override { lastAhead.reset(); }

  void OnLateUpdate() override;

 private:
  std::optional<float> lastAhead;  // of the listener, along this vehicle
};

}  // namespace qv
