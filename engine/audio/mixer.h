#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace qv {

// A channel of the mixing desk, set by named parameters. Every mixer has "volume", in decibels.
class Mixer {
 public:
  explicit Mixer(std::string name);

  // False when the mixer has no such parameter.
  bool Set(std::string_view parameter, float value);
  std::optional<float> Get(std::string_view parameter) const;
};

// Where a source plays. Several groups may belong to one mixer.
struct MixerGroup {
  std::string name;
  std::shared_ptr<Mixer> mixer;
};

}  // namespace qv
