#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "engine/core/json.h"
#include "engine/store/prefs.h"

struct sqlite3;
struct sqlite3_stmt;

namespace qv {

// The table prefs(key, value) in an SQLite file. Every failure is a DataError that names the file.
class PrefsFile {
 public:
  using Table = std::map<std::string, Prefs::Value, std::less<>>;
  using Keys = std::set<std::string, std::less<>>;

  // The file is there and could be opened, but is not what we wrote.
  struct Damaged : DataError {
    using DataError::DataError;
  };

  explicit PrefsFile(std::filesystem::path path);

  // Renames the file, with its journal, to a name that nothing has yet.
  static std::filesystem::path MoveAside(const std::filesystem::path& file);

  Table Read();

  // One transaction. A changed key that the table lacks is deleted.
  void Write(const Table& table, const Keys& changed);

 private:
  struct Closer {
    void operator()(sqlite3* database) const;
    void operator()(sqlite3_stmt* statement) const;
  };

  using Statement = std::unique_ptr<sqlite3_stmt, Closer>;

  void CheckIntegrity();
  void WriteOne(const std::string& key, const Prefs::Value* value);
  Statement Prepare(const char* sql);
  void Execute(const char* sql);
  int Check(int result);
  [[noreturn]] void FailAsDamaged(std::string_view reason);

  std::filesystem::path file;
  std::unique_ptr<sqlite3, Closer> database;
  Statement put;
  Statement erase;
};

}  // namespace qv
