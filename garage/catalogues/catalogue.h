#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "app/economy/currency.h"
#include "engine/core/json.h"

namespace qv {

// What all the garage's wares have in common.
struct CatalogueEntry {
  int id = 0;
  qv::Pricing Pricing;
  std::string spritePath;  // empty where a whole list shares one picture

  static CatalogueEntry FromJson(const Json& json);

  bool IsFree() const { return Pricing.amount == 0; }
};

// A list of at least one entry, so that a look-up has something to fall back on.
template <class Entry>
std::vector<Entry> ReadEntries(const Json& json) {
  auto entries = json.As<std::vector<Entry>>();
  if (entries.empty()) json.Reject("must not be empty");
  return entries;
}

template <class Entry>
const Entry* FindByID(const std::vector<Entry>& entries, int id) {
  const auto found = std::ranges::find(entries, id, &Entry::id);
  return found == entries.end() ? nullptr : &*found;
}

template <class Entry>
const Entry& FindOrFirst(const std::vector<Entry>& entries, int id) {
  const Entry* found = FindByID(entries, id);
  return found ? *found : entries.at(0);
}

}  // namespace qv
