/*
 * Serves reads and writes from a table in memory and notes which keys changed. The frame's save
 * event and the store's destructor pass those keys to PrefsFile. After a failed write they stay
 * noted, so a later attempt covers them along with whatever changed since. The typed getters and
 * setters all end in Find and Set.
 */
#include "engine/store/prefs.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/service.h"
#include "engine/core/strings.h"
#include "engine/scene/frame.h"
#include "engine/store/prefs_file.h"
#include "engine/store/prefs_lookups.h"

namespace qv::Prefs {
namespace {

constexpr double kRetrySeconds = 1;

class Store : public Trackable {
 public:
  PrefsFile::Table table;
  PrefsFile::Keys changed;
  Event<std::string_view> onLookUp;
  Event<> onSavingChanged;

  Store() {
    // While writing works, each save event saves. After a failure, events are ignored until
    // retryAt has come.
    Frame().save.Subscribe(*this, [this] {
      if (!retryAt || Clock::RealNow() >= *retryAt) Save();
    });
  }

  // Makes one last attempt, even if the next retry is not yet due.
  ~Store() { Save(); }

  // `file` is assigned last: if opening or reading throws, the store is left without a file and
  // keeps working in memory. The table is replaced whole, so values set before opening do not
  // carry over.
  void Open(const std::filesystem::path& path) {
    file.reset();
    PrefsFile opened(path);
    table = opened.Read();
    changed.clear();
    file = std::move(opened);
  }

  bool IsSaving() const { return !retryAt; }

 private:
  // Without a file the changes are simply forgotten, which counts as success. When Write throws,
  // `changed` has not been cleared yet. The event is raised only when the state flips, not on
  // every failed retry.
  void Save() {
    const bool wasSaving = IsSaving();
    try {
      if (file && !changed.empty()) file->Write(table, changed);
      changed.clear();
      retryAt.reset();
    } catch (const DataError& failure) {
      // Only the first failure in a row is logged.
      if (wasSaving) Log::Error("[Prefs] {}. Trying again every second.", failure.what());
      retryAt = Clock::RealNow() + kRetrySeconds;
    }
    if (IsSaving() != wasSaving) onSavingChanged.Raise();
  }

  std::optional<PrefsFile> file;
  std::optional<double> retryAt;
};

// The result points into the table. It outlives insertions of other keys, but not the removal of
// its own key or a replacement of the table.
const Value* Find(std::string_view key) {
  Store& store = Service<Store>();
  store.onLookUp.Raise(key);
  const auto found = store.table.find(key);
  return found == store.table.end() ? nullptr : &found->second;
}

}  // namespace

void Open(const std::filesystem::path& file) {
  try {
    Service<Store>().Open(file);
  } catch (const PrefsFile::Damaged& damage) {
    // Unwinding has already destroyed the failed PrefsFile, so the database is closed before its
    // files are renamed.
    const auto aside = PrefsFile::MoveAside(file);
    Log::Error("[Prefs] {}. It was moved to {}, and the game starts afresh.", damage.what(), aside.string());
    Service<Store>().Open(file);
  }
}

Event<std::string_view>& OnLookUp() { return Service<Store>().onLookUp; }

bool IsSaving() { return Service<Store>().IsSaving(); }

Event<>& OnSavingChanged() { return Service<Store>().onSavingChanged; }

bool Has(std::string_view key) { return Find(key); }

std::optional<Value> Get(std::string_view key) {
  const Value* value = Find(key);
  return value ? std::optional(*value) : std::nullopt;
}

int GetInt(std::string_view key, int fallback) {
  // get_if returns null for a null pointer as well as for another type, so both cases fall back.
  const int* value = std::get_if<int>(Find(key));
  return value ? *value : fallback;
}

float GetFloat(std::string_view key, float fallback) {
  const Value* value = Find(key);
  if (const int* whole = std::get_if<int>(value)) return float(*whole);
  const float* number = std::get_if<float>(value);
  return number && std::isfinite(*number) ? *number : fallback;
}

std::string GetString(std::string_view key, std::string_view fallback) {
  const std::string* value = std::get_if<std::string>(Find(key));
  return value ? *value : std::string(fallback);
}

// Absent with a fallback of true gives 1 == 1, hence true. A stored 2 gives false whatever the
// fallback.
bool GetBool(std::string_view key, bool fallback) { return GetInt(key, fallback) == 1; }

// For "3,5" the first comma is at 1, giving 3 and a new start of 2; no further comma is found, so
// the end is 3 and the last piece is 5. One piece that is not a number empties the whole result.
std::vector<int> GetInts(std::string_view key) {
  const std::string list = GetString(key);
  std::vector<int> values;
  for (size_t start = 0; start < list.size();) {
    const size_t end = std::min(list.find(',', start), list.size());
    const auto value = ParseInt(std::string_view(list).substr(start, end - start));
    if (!value) return {};
    values.push_back(*value);
    start = end + 1;
  }
  return values;
}

void Set(std::string_view key, Value value) {
  // Variants of different types are unequal, so a float 1 replaces an integer 1 and is saved.
  if (const Value* held = Find(key); held && *held == value) return;
  Store& store = Service<Store>();
  store.table.insert_or_assign(std::string(key), std::move(value));
  store.changed.emplace(key);
}

void SetInt(std::string_view key, int value) { Set(key, value); }

void SetFloat(std::string_view key, float value) { Set(key, value); }

void SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

void SetBool(std::string_view key, bool value) { Set(key, value ? 1 : 0); }

void SetInts(std::string_view key, const std::vector<int>& values) {
  std::string list;
  for (const int value : values) list += fmt::format("{}{}", list.empty() ? "" : ",", value);
  Set(key, std::move(list));
}

void Delete(std::string_view key) {
  Store& store = Service<Store>();
  // A key noted as changed but missing from the table is what tells Write to delete the row. A key
  // that was never there is not noted.
  if (store.table.erase(std::string(key))) store.changed.emplace(key);
}

void DeleteAll() {
  Store& store = Service<Store>();
  for (const auto& [key, value] : std::exchange(store.table, {})) store.changed.insert(key);
}

}  // namespace qv::Prefs
