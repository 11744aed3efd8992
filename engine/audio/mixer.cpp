/*
 * Turns named parameters into a linear volume gain and equalizer gains. Set() and Get() treat
 * "volume" apart and look other names up among those given to Expose().
 */
#include "engine/audio/mixer.h"

#include <algorithm>
#include <cmath>

namespace qv {
namespace {

constexpr std::string_view kVolume = "volume";
constexpr float kSilence = -80;  // dB

}  // namespace

Mixer::Mixer(std::string name, float makeUpDecibels) : name(std::move(name)), makeUpDecibels(makeUpDecibels) {
  Set(kVolume, 0);
}

void Mixer::Expose(std::string parameter, Band band) {
  bandParameters[size_t(band)] = std::move(parameter);
  if (!equalizer) equalizer = {1, 1, 1, 1};
}

bool Mixer::Set(std::string_view parameter, float value) {
  if (std::isnan(value)) return false;
  if (parameter == kVolume) {
    decibels = value;
    // At -80 dB or less the mixer is silent whatever its make-up gain. Otherwise the two add up:
    // -20 dB with 6 dB of make-up gives a gain of about 0.2.
    gain = decibels <= kSilence ? 0 : std::pow(10.f, (decibels + makeUpDecibels) / 20);
    return true;
  }
  const auto band = BandOf(parameter);
  // A band is found only after Expose(), which has also made the equalizer.
  if (band) (*equalizer)[*band] = value;
  return band.has_value();
}

std::optional<float> Mixer::Get(std::string_view parameter) const {
  if (parameter == kVolume) return decibels;
  if (const auto band = BandOf(parameter)) return (*equalizer)[*band];
  return std::nullopt;
}

std::optional<size_t> Mixer::BandOf(std::string_view parameter) const {
  const auto found = std::ranges::find(bandParameters, parameter);
  // Bands not exposed have an empty name, which must not count as a match.
  if (parameter.empty() || found == bandParameters.end()) return std::nullopt;
  return found - bandParameters.begin();
}

}  // namespace qv
