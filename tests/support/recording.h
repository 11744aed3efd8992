#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace qv {

// A stretch of sound, to be measured. Levels are shares of full scale.
class Recording {
 public:
  enum class Channel { Left, Right, Both };

  std::vector<float> samples;

  explicit Recording(std::span<const float> mono) : samples(mono.begin(), mono.end()) {}

  explicit Recording(std::span<const int16_t> stereo, Channel channel = Channel::Both);

  Recording Between(double from, double to) const;  // seconds

  float Rms() const;
  float Peak() const;
  float LargestStep() const;  // from one sample to the next

  float AmplitudeAt(float hertz) const;
  float StrongestBetween(float lowHertz, float highHertz) const;

  // How far the sound reaches up: the frequency of a tone that changes as fast for its level.
  float Brightness() const;
};

}  // namespace qv
