/*
 * Measures sound samples in time and in frequency. Steps and brightness both rest on the
 * differences between neighbouring samples, and the strongest tone is found by trying one
 * frequency after another.
 */
#include "tests/support/recording.h"

#include <complex>
#include <numeric>

#include "engine/audio/clip.h"
#include "engine/core/math.h"

namespace qv {
namespace {

Recording StepsOf(Recording recording) {
  std::adjacent_difference(recording.samples.begin(), recording.samples.end(), recording.samples.begin());
  // The first difference is the first sample itself, which is no step. Samples 0.2, 0.5, 0.1 give
  // 0, 0.3, -0.4, so the largest step is 0.4.
  recording.samples.front() = 0;
  return recording;
}

}  // namespace

Recording::Recording(std::span<const int16_t> stereo, Channel channel) {
  // The share of the right channel: 0.5 mixes both evenly, and the comparison gives 1 or 0.
  const float right = channel == Channel::Both ? 0.5f : channel == Channel::Right;
  for (size_t i = 0; i + 1 < stereo.size(); i += 2)
    samples.push_back(Lerp<float>(stereo[i], stereo[i + 1], right) / 32767);
}

Recording Recording::Between(double from, double to) const {
  const auto index = [&](double seconds) { return std::min(size_t(seconds * kSampleRate), samples.size()); };
  return Recording(std::span(samples).subspan(index(from), index(to) - index(from)));
}

float Recording::Rms() const {
  return float(
      std::sqrt(std::inner_product(samples.begin(), samples.end(), samples.begin(), 0.0) / double(samples.size())));
}

float Recording::Peak() const { return std::max(std::ranges::max(samples), -std::ranges::min(samples)); }

float Recording::LargestStep() const { return StepsOf(*this).Peak(); }

float Recording::AmplitudeAt(float hertz) const {
  const auto count = double(samples.size());
  const auto turn = std::polar(1.0, 2.0 * kPi * hertz / kSampleRate);
  const auto windowTurn = std::polar(1.0, 2.0 * kPi / count);
  std::complex<double> sum, phase = 1, window = 1;
  for (const float sample : samples) {
    // A Hann window, which fades both ends so that a tone between whole cycles leaks less. Its
    // mean is 1, so doubling the sum below restores the amplitude.
    sum += phase * (sample * (1 - window.real()));
    phase *= turn;
    window *= windowTurn;
  }
  return float(2 * std::abs(sum) / count);
}

float Recording::StrongestBetween(float lowHertz, float highHertz) const {
  // Half the spacing of the frequencies that this length can tell apart: 0.5 Hz for one second of
  // sound.
  const float step = 0.5f * kSampleRate / float(samples.size());
  std::pair<float, float> strongest;
  for (float hertz = lowHertz; hertz <= highHertz; hertz += step)
    strongest = std::max(strongest, {AmplitudeAt(hertz), hertz});
  return strongest.second;
}

// A sine's slope has 2 pi times its frequency times its level, so the ratio gives the frequency
// back. This holds well below the sample rate.
float Recording::Brightness() const { return StepsOf(*this).Rms() / Rms() * kSampleRate / (2 * kPi); }

}  // namespace qv
