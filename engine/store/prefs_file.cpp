/*
 * Keeps the preferences table in SQLite. The constructor opens the file, checks it, creates the
 * table if needed and prepares the two statements that WriteOne uses again for each key. Check
 * turns a failing result into either Damaged or a plain DataError. Prefs::Open depends on that
 * difference: only Damaged makes it move the file aside and start anew.
 */
#include "engine/store/prefs_file.h"

#include <fmt/core.h>
#include <sqlite3.h>

namespace qv {
namespace {

// Another window may be using the same file.
constexpr int kOpenPatienceMs = 2000;
// Writes happen during a frame, where a long wait would be felt. The store tries again later if
// the file stays busy.
constexpr int kWritePatienceMs = 5;

// The text is fetched before its length, as any conversion to text may change the byte count.
// Using the length keeps embedded zeros.
std::string TextColumn(sqlite3_stmt* row, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
  return text ? std::string(text, sqlite3_column_bytes(row, column)) : std::string();
}

// SQLite integers have 64 bits, so the narrowing is left to TruncateToInt. Nulls and blobs yield
// nothing, and Read skips their rows.
std::optional<Prefs::Value> ValueColumn(sqlite3_stmt* row, int column) {
  switch (sqlite3_column_type(row, column)) {
    case SQLITE_INTEGER: return TruncateToInt(sqlite3_column_double(row, column));
    case SQLITE_FLOAT: return float(sqlite3_column_double(row, column));
    case SQLITE_TEXT: return TextColumn(row, column);
    default: return {};
  }
}

int Bind(sqlite3_stmt* statement, int at, int value) { return sqlite3_bind_int(statement, at, value); }

int Bind(sqlite3_stmt* statement, int at, float value) { return sqlite3_bind_double(statement, at, value); }

// SQLITE_STATIC means that SQLite does not copy the text, so the string must stay alive and
// unchanged until the statement has been stepped.
int Bind(sqlite3_stmt* statement, int at, const std::string& value) {
  return sqlite3_bind_text(statement, at, value.data(), int(value.size()), SQLITE_STATIC);
}

}  // namespace

// sqlite3_close refuses while statements are open. The statements are declared after the database
// in PrefsFile and are therefore destroyed before it.
void PrefsFile::Closer::operator()(sqlite3* database) const { sqlite3_close(database); }

void PrefsFile::Closer::operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }

PrefsFile::PrefsFile(std::filesystem::path path) : file(std::move(path)) {
  sqlite3* opened = nullptr;
  const int result = sqlite3_open(file.c_str(), &opened);
  // SQLite usually hands back a handle even when opening fails. Owning it before the check lets
  // Check read the error message and closes it when Check throws.
  database.reset(opened);
  Check(result);
  sqlite3_busy_timeout(opened, kOpenPatienceMs);
  CheckIntegrity();
  // Runs after the integrity check, so a file that fails it is not altered here. BEGIN IMMEDIATE
  // asks for the write lock at once instead of at the first change.
  Execute(
      "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
      "BEGIN IMMEDIATE; CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value); COMMIT");
  // If the file already had a prefs table with other columns, preparing fails with SQLITE_ERROR,
  // which counts as damaged.
  put = Prepare("INSERT OR REPLACE INTO prefs(key, value) VALUES(?, ?)");
  erase = Prepare("DELETE FROM prefs WHERE key = ?");
}

std::filesystem::path PrefsFile::MoveAside(const std::filesystem::path& file) {
  std::string aside;
  // Counts up until a name is unused: with ".damaged-1" taken, it settles on ".damaged-2".
  for (int n = 1; aside.empty() || std::filesystem::exists(aside); ++n) {
    aside = fmt::format("{}.damaged-{}", file.string(), n);
  }
  // The journal files may not exist, so only a failure to move the database itself, the empty
  // suffix, is an error. A journal left behind would sit beside the new database of the same name.
  for (const char* suffix : {"-wal", "-shm", ""}) {
    std::error_code failure;
    std::filesystem::rename(file.string() + suffix, aside + suffix, failure);
    if (failure && !*suffix) throw DataError(fmt::format("{} is damaged and cannot be moved aside", file.string()));
  }
  return aside;
}

PrefsFile::Table PrefsFile::Read() {
  Table table;
  const Statement rows = Prepare("SELECT key, value FROM prefs");
  while (Check(sqlite3_step(rows.get())) == SQLITE_ROW) {
    if (auto value = ValueColumn(rows.get(), 1)) table.emplace(TextColumn(rows.get(), 0), std::move(*value));
  }
  return table;
}

void PrefsFile::Write(const Table& table, const Keys& changed) {
  sqlite3_busy_timeout(database.get(), kWritePatienceMs);
  try {
    Execute("BEGIN IMMEDIATE");
    for (const std::string& key : changed) {
      const auto found = table.find(key);
      WriteOne(key, found == table.end() ? nullptr : &found->second);
    }
    Execute("COMMIT");
  } catch (const DataError&) {
    // Its result is ignored: if BEGIN itself failed there is nothing to roll back, and the first
    // error is the one to report.
    sqlite3_exec(database.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    throw;
  }
}

void PrefsFile::WriteOne(const std::string& key, const Prefs::Value* value) {
  sqlite3_stmt* statement = value ? put.get() : erase.get();
  // A statement that has been stepped must be reset before it can be bound again. The reset
  // repeats the previous step's error, so its result is not checked.
  sqlite3_reset(statement);
  Check(Bind(statement, 1, key));
  if (value) Check(std::visit([&](const auto& held) { return Bind(statement, 2, held); }, *value));
  Check(sqlite3_step(statement));
}

void PrefsFile::CheckIntegrity() {
  // Yields a single row: "ok", or the first problem found.
  const Statement verdict = Prepare("PRAGMA quick_check(1)");
  Check(sqlite3_step(verdict.get()));
  if (TextColumn(verdict.get(), 0) != "ok") FailAsDamaged("it fails its own check");
}

PrefsFile::Statement PrefsFile::Prepare(const char* sql) {
  sqlite3_stmt* statement = nullptr;
  Check(sqlite3_prepare_v2(database.get(), sql, -1, &statement, nullptr));
  return Statement(statement);
}

void PrefsFile::Execute(const char* sql) { Check(sqlite3_exec(database.get(), sql, nullptr, nullptr, nullptr)); }

int PrefsFile::Check(int result) {
  if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) return result;
  // Copied because the message belongs to the connection, and later calls on it may replace it.
  const std::string reason = sqlite3_errmsg(database.get());
  // Our statements are sound, so a plain error means that the table is not ours.
  if (result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR) FailAsDamaged(reason);
  throw DataError(fmt::format("{} cannot be written ({})", file.string(), reason));
}

void PrefsFile::FailAsDamaged(std::string_view reason) {
  sqlite3_db_config(database.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);  // leaves it exactly as found
  throw Damaged(fmt::format("{} is damaged ({})", file.string(), reason));
}

}  // namespace qv
