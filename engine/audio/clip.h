#pragma once

#include <functional>
#include <memory>
#include <span>
#include <vector>

namespace qv {

inline constexpr int kSampleRate = 44100;

// A mono sound. Its samples are made when it is first heard, so a game that is not listened to pays nothing for them.
class AudioClip {
 public:
  // `render` fills `seconds` of silence with samples from -1 to 1. It may run on another thread, so it must touch
  // nothing of the game, its random stream included.
  AudioClip(float seconds, std::function<void(std::span<float>)> render);
  ~AudioClip();

  float Seconds() const;
  std::span<const float> Samples() const;

  // Has the samples made in the background. True once Samples() would not wait.
  bool Prepare() const;

 private:
  struct State;

  std::unique_ptr<State> state;
};

}  // namespace qv
