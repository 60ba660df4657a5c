/*
 * Stores the preferences as rows of one SQLite table. The constructor opens the file, tests it and
 * loads its values before it changes any setting in it; `Save` then writes changes in a
 * transaction, and `Snapshot` gives the bytes for a backup. Results pass through `Check`, which
 * separates damage from other failures, because the caller replaces a damaged store but only
 * reports or retries the rest.
 */
#include "engine/io/preferences_file.h"

#include <sqlite3.h>

namespace morvane::preferences {
namespace {

// Short, because a frame waits for it.
constexpr int kBusyMilliseconds = 10;

std::string ColumnText(sqlite3_stmt* row, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
  // The text must be fetched before its length, since fetching may convert it. It is copied
  // because SQLite reuses the memory at the next step; SQL null gives an empty text.
  return text ? std::string(text, sqlite3_column_bytes(row, column)) : std::string();
}

// The `value` column is declared without a type, so SQLite keeps integers, doubles and texts as
// they were bound.
Value ColumnValue(sqlite3_stmt* row, int column) {
  switch (sqlite3_column_type(row, column)) {
    case SQLITE_INTEGER: return sqlite3_column_int64(row, column);
    case SQLITE_FLOAT: return sqlite3_column_double(row, column);
    default: return ColumnText(row, column);
  }
}

int Bind(sqlite3_stmt* statement, int index, int64_t value) { return sqlite3_bind_int64(statement, index, value); }
int Bind(sqlite3_stmt* statement, int index, double value) { return sqlite3_bind_double(statement, index, value); }
int Bind(sqlite3_stmt* statement, int index, const std::string& value) {
  // `SQLITE_STATIC` means that SQLite does not copy the text, so the string must live until the
  // statement has run.
  return sqlite3_bind_text64(statement, index, value.data(), value.size(), SQLITE_STATIC, SQLITE_UTF8);
}

}  // namespace

File::File(const std::filesystem::path& path, bool mayBeNew, Values& values) : _database(nullptr, sqlite3_close) {
  sqlite3* opened = nullptr;
  const int result = sqlite3_open(std::filesystem::absolute(path).c_str(), &opened);
  // Even a failed open usually gives a handle. It is stored before the check, so that `Check` can
  // read its message and it is closed when that throws.
  _database.reset(opened);
  Check(result);
  sqlite3_busy_timeout(opened, kBusyMilliseconds);

  // Closing would otherwise fold the journal into a file that turned out to be damaged.
  sqlite3_db_config(opened, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  if (const std::string verdict = QueryText("PRAGMA integrity_check(1)"); verdict != "ok") throw Damaged(verdict);
  // Without `mayBeNew` an empty file goes on to `Load`, where the missing table counts as damage.
  const bool isNew = mayBeNew && QueryText("SELECT count(*) FROM sqlite_schema") == "0";
  // Assigned only when loading has succeeded, so a throw up to here leaves the caller's values
  // alone.
  values = isNew ? Values() : Load();
  sqlite3_db_config(opened, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);

  // A commit then survives a kill without waiting for the disk.
  Execute("PRAGMA synchronous = NORMAL; PRAGMA journal_mode = WAL");
  if (isNew) Execute("CREATE TABLE preferences(key TEXT PRIMARY KEY, value)");
}

void File::Save(const Keys& keys, const Values& values) {
  // Takes the write lock at once, so a busy file fails before any key is written. It stands
  // outside the `try` because a failed begin leaves nothing to roll back.
  Execute("BEGIN IMMEDIATE");
  try {
    for (const std::string& key : keys) {
      const auto found = values.find(key);
      Write(key, found == values.end() ? nullptr : &found->second);
    }
    Execute("COMMIT");
  } catch (const std::runtime_error&) {
    // Not passed through `Check`: SQLite may have rolled back by itself, and a second error would
    // hide the first.
    sqlite3_exec(_database.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    throw;
  }
}

std::string File::Snapshot() const {
  sqlite3_int64 size = 0;
  // SQLite allocates this buffer, so it must go back through `sqlite3_free`, also when making the
  // string throws.
  const std::unique_ptr<void, void (*)(void*)> bytes(sqlite3_serialize(_database.get(), "main", &size, 0),
                                                     sqlite3_free);
  if (!bytes) throw std::runtime_error("out of memory");
  return {static_cast<const char*>(bytes.get()), static_cast<size_t>(size)};
}

void File::Check(int result) const {
  if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) return;
  const char* message = sqlite3_errmsg(_database.get());
  // Our statements are fixed, so a plain error means that the table is not the one we made.
  if (result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR) throw Damaged(message);
  throw std::runtime_error(message);
}

void File::Execute(const char* sql) { Check(sqlite3_exec(_database.get(), sql, nullptr, nullptr, nullptr)); }

// A statement must be gone before the database closes, as `sqlite3_close` refuses while one is
// left. The callers hold theirs as locals.
File::Statement File::Prepare(const char* sql) {
  sqlite3_stmt* statement = nullptr;
  Check(sqlite3_prepare_v2(_database.get(), sql, -1, &statement, nullptr));
  return {statement, sqlite3_finalize};
}

bool File::Step(const Statement& statement) {
  const int result = sqlite3_step(statement.get());
  Check(result);
  return result == SQLITE_ROW;
}

std::string File::QueryText(const char* sql) {
  const Statement query = Prepare(sql);
  return Step(query) ? ColumnText(query.get(), 0) : std::string();
}

// A failure midway throws, so a partly read map is never returned.
Values File::Load() {
  Values values;
  const Statement query = Prepare("SELECT key, value FROM preferences");
  while (Step(query)) values[ColumnText(query.get(), 0)] = ColumnValue(query.get(), 1);
  return values;
}

void File::Write(const std::string& key, const Value* value) {
  // Replacing relies on `key` being the primary key; without that a second row would be added.
  const Statement statement = Prepare(value ? "INSERT OR REPLACE INTO preferences(key, value) VALUES(?, ?)"
                                            : "DELETE FROM preferences WHERE key = ?");
  Check(Bind(statement.get(), 1, key));
  // `std::visit` picks the `Bind` for the type held, and so the type that `ColumnValue` later
  // reads back.
  if (value) Check(std::visit([&](const auto& held) { return Bind(statement.get(), 2, held); }, *value));
  Step(statement);
}

}  // namespace morvane::preferences
