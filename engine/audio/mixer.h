#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace qv {

// A channel of the mixing desk, set by named parameters. Every mixer has "volume", in decibels.
class Mixer {
 public:
  enum class Band { Low, LowMiddle, HighMiddle, High };
  using BandGains = std::array<float, 4>;

  // The make-up gain is added to whatever "volume" says.
  explicit Mixer(std::string name, float makeUpDecibels = 0);

  const std::string& Name() const { return name; }

  // Gives the mixer an equalizer, and a parameter that is the gain of one of its bands: 1 leaves the band as it is.
  void Expose(std::string parameter, Band band);

  // False when the mixer has no such parameter.
  bool Set(std::string_view parameter, float value);
  std::optional<float> Get(std::string_view parameter) const;

  float Gain() const { return gain; }

  const std::optional<BandGains>& Equalizer() const { return equalizer; }

 private:
  std::optional<size_t> BandOf(std::string_view parameter) const;

  std::string name;
  float makeUpDecibels;
  float decibels = 0;
  float gain = 1;
  std::array<std::string, 4> bandParameters;
  std::optional<BandGains> equalizer;
};

// Where a source plays. Several groups may belong to one mixer.
struct MixerGroup {
  std::string name;
  std::shared_ptr<Mixer> mixer;
};

}  // namespace qv
