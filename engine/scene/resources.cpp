/*
 * Keeps a table from path to asset, where an entry holds a factory, the type it was added with and
 * the object once made. Load runs the factory on the first request and shares the result from then
 * on. AddVerified fills the table and loads its data entries at once, under a flag that turns a
 * failure from a log line into an exception.
 */
#include "engine/scene/resources.h"

#include <map>

#include "engine/core/log.h"
#include "engine/core/service.h"

namespace qv::Resources {
namespace {

struct Entry {
  const std::type_info* type;
  detail::Factory make;  // empty once it has failed
  std::shared_ptr<void> made;
  bool kept = false;
  bool isData = false;
};

struct Store {
  std::map<std::string, Entry, std::less<>> entries;
  bool verifying = false;
};

}  // namespace

void detail::Add(std::string path, const std::type_info& type, Factory make) {
  Service<Store>().entries.insert_or_assign(std::move(path), Entry{&type, std::move(make)});
}

void detail::MarkAsData(const std::string& path) { Service<Store>().entries.at(path).isData = true; }

std::shared_ptr<void> detail::Load(std::string_view path, const std::type_info& type, bool keep) {
  auto& entries = Service<Store>().entries;
  const auto found = entries.find(path);
  if (found == entries.end() || *found->second.type != type) return {};
  Entry& entry = found->second;
  entry.kept |= keep;
  if (entry.made || !entry.make) return entry.made;
  try {
    entry.made = entry.make();
  } catch (const DataError& failure) {
    // The flag is lowered here because the throw skips the reset at the end of AddVerified.
    if (std::exchange(Service<Store>().verifying, false)) throw;
    Log::Error("[Resources] {}", failure.what());
    // With the factory gone, later loads return empty without another attempt or message.
    entry.make = {};
  }
  return entry.made;
}

void AddVerified(const std::function<void()>& addAll) {
  for (const auto& file : std::filesystem::recursive_directory_iterator(AssetPath("."))) {
    if (file.path().extension() == ".json") Json::ReadFile(file.path().lexically_normal());
  }
  Store& store = Service<Store>();
  store.verifying = true;
  addAll();
  for (const auto& [path, entry] : store.entries) {
    if (entry.isData) detail::Load(path, *entry.type, false);
  }
  store.verifying = false;
}

void Remove(std::string_view path) { Service<Store>().entries.erase(std::string(path)); }

void ReleaseUnused() {
  for (auto& [path, entry] : Service<Store>().entries) {
    // A count of 1 means that the table is the last holder. Kept entries are exempt, because Keep
    // gave out a bare pointer that the count does not see.
    if (!entry.kept && entry.made.use_count() == 1) entry.made.reset();
  }
}

}  // namespace qv::Resources
