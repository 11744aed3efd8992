/*
 * Renders a clip's samples once and keeps them in a shared future. Whichever is called first,
 * Samples() or Prepare(), starts the work, on the caller's thread or in the background, and later
 * calls share its result.
 */
#include "engine/audio/clip.h"

#include <future>

#include "engine/core/math.h"

namespace qv {

struct AudioClip::State {
  size_t length;
  std::function<void(std::span<float>)> render;
  std::shared_future<std::vector<float>> samples;

  void Begin(std::launch when) {
    if (!samples.valid()) samples = std::async(when, Make, length, std::move(render));
  }

  static std::vector<float> Make(size_t length, const std::function<void(std::span<float>)>& render) {
    std::vector<float> made(length);
    if (render) render(made);
    for (float& sample : made) sample = std::isfinite(sample) ? std::clamp(sample, -1.f, 1.f) : 0;
    return made;
  }
};

// There is at least one sample, so Seconds() is above 0 and a looping source can divide by it.
AudioClip::AudioClip(float seconds, std::function<void(std::span<float>)> render)
    : state(new State{size_t(std::max(1, RoundToInt(double(seconds) * kSampleRate))), std::move(render)}) {}

// Waits for a background render that is still running, as the last future from std::async does.
AudioClip::~AudioClip() = default;

float AudioClip::Seconds() const { return float(state->length) / kSampleRate; }

std::span<const float> AudioClip::Samples() const {
  state->Begin(std::launch::deferred);
  return state->samples.get();
}

bool AudioClip::Prepare() const {
  state->Begin(std::launch::async);
  return state->samples.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

}  // namespace qv
