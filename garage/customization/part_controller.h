#pragma once

#include <fmt/core.h>

#include <optional>

#include "engine/scene/object.h"
#include "garage/customization/part_field.h"

namespace qv {

// The cycle that every part of a car goes through. A part's setters change the live record and show it, which is a
// preview; its savers store one field; loading and applying drops whatever was not saved.
template <class Record>
class PartController : public Component {
 public:
  int vehicleID = -1;        // given by the hub
  Record properties;         // what the car shows now; in a template, how it leaves the factory
  Record defaultProperties;  // as last loaded or saved

  virtual void Load() {
    Seed();
    ReadOver(defaultProperties);
    defaultProperties = properties;
  }

  // Takes another player's record, as far as it fits this car. Nothing is stored or shown.
  void Adopt(Record record) {
    Seed();
    properties = std::move(record);
    Mend();
  }

 protected:
  // All that is stored of a record. Every record of one part has the same fields in the same order.
  virtual std::vector<PartField> Fields(Record& record) const = 0;

  std::string Key(fmt::format_string<const int&> pattern) const { return fmt::format(pattern, vehicleID); }

  // The first time, takes the live record for the factory's.
  void Seed() {
    if (!IsSeeded()) factoryProperties = defaultProperties = properties;
  }

  bool IsSeeded() const { return factoryProperties.has_value(); }

  // Fills the live record from the store, and from `fallback` where nothing is stored.
  void ReadOver(const Record& fallback) {
    properties = fallback;
    for (const PartField& field : Fields(properties)) field.Read();
    Mend();
  }

  // Stores one field of the live record, and copies it into the saved one: `SaveField(&properties.colorID)`.
  void SaveField(const void* value) {
    Seed();
    const auto live = Fields(properties), saved = Fields(defaultProperties);
    for (size_t i = 0; i < live.size(); ++i) {
      if (!live[i].IsAt(value)) continue;
      live[i].Store();
      saved[i].CopyFrom(live[i]);
    }
  }

  // For the parts that are tuned, whose `defaultProperties` stay the stock values.
  void StoreAll() {
    for (const PartField& field : Fields(properties)) field.Store();
  }

 private:
  // What the car cannot wear goes back to how it left the factory.
  void Mend() {
    const auto live = Fields(properties), factory = Fields(*factoryProperties);
    for (size_t i = 0; i < live.size(); ++i) {
      if (!live[i].IsValid()) live[i].CopyFrom(factory[i]);
    }
  }

  std::optional<Record> factoryProperties;
};

}  // namespace qv
