/*
 * Reads and writes a game's folders from outside, through its files: a SQLite table of
 * preferences, JSON objects for the remote configuration and the settings, and logs with one JSON
 * object a line. Each preference call opens the database, runs one statement and closes it again,
 * so no connection is held between calls. The JSON files are read whole, changed in one member and
 * written back.
 */
#include "support/game_folders.h"

#include <sqlite3.h>

#include <algorithm>
#include <iterator>

#include "engine/io/files.h"
#include "engine/util/strings.h"

namespace morvane::test {
namespace {

// How long SQLite keeps trying while another connection, such as the running game's, has the file
// locked.
constexpr int kBusyMilliseconds = 5000;

// One statement on a preferences file, with the key as its first parameter.
class Query {
 public:
  Query(const files::Path& dataFolder, const char* sql, std::string_view key) {
    sqlite3_open((dataFolder / "preferences.db").c_str(), &_database);
    sqlite3_busy_timeout(_database, kBusyMilliseconds);
    // Preparing a statement fails when its table does not exist, and a test may set preferences
    // before the game's first run.
    sqlite3_exec(_database, "CREATE TABLE IF NOT EXISTS preferences(key TEXT PRIMARY KEY, value)", nullptr, nullptr,
                 nullptr);
    sqlite3_prepare_v2(_database, sql, -1, &_statement, nullptr);
    // SQLite makes its own copy of the key, so the view need not outlive this call.
    sqlite3_bind_text(_statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
  }
  // The statement goes first, because sqlite3_close refuses to close a database that still has
  // one.
  ~Query() {
    sqlite3_finalize(_statement);
    sqlite3_close(_database);
  }

  operator sqlite3_stmt*() const { return _statement; }

  // True when it gave a row.
  bool Step() const {
    // Any result but a row or the end, such as a lock that outlasts the wait, is thrown with
    // SQLite's message.
    const int result = sqlite3_step(_statement);
    if (result != SQLITE_ROW && result != SQLITE_DONE) throw std::runtime_error(sqlite3_errmsg(_database));
    return result == SQLITE_ROW;
  }

 private:
  sqlite3* _database = nullptr;
  sqlite3_stmt* _statement = nullptr;
};

// A missing file counts as an empty object, so the first member set creates it.
void SetMember(const files::Path& file, std::string_view key, Json value) {
  files::Write(file, Json::Parse(files::Read(file).value_or("{}")).With(key, std::move(value)).Dump());
}

std::vector<std::string> Lines(const files::Path& file) {
  return strings::SplitNonEmpty(files::Read(file).value_or(""), '\n');
}

// A backend's log, from the older file that a long run rotated aside.
std::vector<std::string> ReportLines(const files::Path& services, std::string_view backend) {
  // The rotated file has the earlier lines, so reading it first keeps the whole list oldest first.
  // A file that does not exist adds nothing.
  std::vector<std::string> lines = Lines(services / "analytics" / fmt::format("{}.1.jsonl", backend));
  std::ranges::move(Lines(services / "analytics" / fmt::format("{}.jsonl", backend)), std::back_inserter(lines));
  return lines;
}

}  // namespace

GameFolders::GameFolders(std::filesystem::path sharedServices) {
  // A shared folder lies outside _root, so it is not deleted with this object.
  _services = sharedServices.empty() ? _root / "services" : std::move(sharedServices);
  std::filesystem::create_directories(DataFolder());
}

void GameFolders::SetPref(std::string_view key, const Json& value) {
  if (value.IsNull()) {
    Query(DataFolder(), "DELETE FROM preferences WHERE key = ?", key).Step();
    return;
  }
  const Query query(DataFolder(), "INSERT OR REPLACE INTO preferences VALUES(?, ?)", key);
  // The type is settled in this order. The text "12" stays a text; the number 12 is written out,
  // parses as a whole number and is stored as an integer; 1.5 does not parse as one and is stored
  // as a real.
  if (value.IsText()) {
    sqlite3_bind_text(query, 2, value.Text().c_str(), -1, SQLITE_TRANSIENT);
  } else if (value.IsBool()) {
    // SQLite has no type for this, so true is stored as 1 and Pref gives it back as a number.
    sqlite3_bind_int(query, 2, value.Bool());
  } else if (const auto integer = strings::ParseLong(value.Text())) {
    sqlite3_bind_int64(query, 2, *integer);
  } else {
    sqlite3_bind_double(query, 2, value.Double());
  }
  query.Step();
}

Json GameFolders::Pref(std::string_view key) const {
  const Query query(DataFolder(), "SELECT value FROM preferences WHERE key = ?", key);
  if (!query.Step()) return {};
  // The column is declared without a type, so each row keeps the type that it was stored with.
  switch (sqlite3_column_type(query, 0)) {
    case SQLITE_INTEGER: return sqlite3_column_int64(query, 0);
    case SQLITE_FLOAT: return sqlite3_column_double(query, 0);
    case SQLITE_TEXT: return reinterpret_cast<const char*>(sqlite3_column_text(query, 0));
    default: return {};
  }
}

std::vector<std::string> GameFolders::PrefKeys() const {
  // Query binds a first parameter in every statement, so this one has to carry one too.
  const Query query(DataFolder(), "SELECT key FROM preferences WHERE key <> ? ORDER BY key", "");
  std::vector<std::string> keys;
  while (query.Step()) keys.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(query, 0)));
  return keys;
}

void GameFolders::SetRemote(std::string_view key, Json value) {
  SetMember(_services / "remote-config.json", key, std::move(value));
}

void GameFolders::SetRemoteAsKept(std::string_view key, const Json& value) {
  SetRemote(key, value);
  // Kept as text whatever its type: a text as it is, anything else as its JSON, so 64 is kept as
  // "64".
  SetPref(key, value.IsText() ? value : Json(value.Dump()));
}

void GameFolders::SetSetting(std::string_view key, Json value) {
  SetMember(_services / "settings.json", key, std::move(value));
}

std::vector<Json> GameFolders::Reports(std::string_view name, std::string_view backend) const {
  std::vector<Json> reports;
  for (const std::string& line : ReportLines(_services, backend)) {
    const Json report = Json::Parse(line);
    if (report["name"].Text() == name) reports.push_back(report["params"]);
  }
  return reports;
}

std::vector<Json> GameFolders::AllReports(std::string_view backend) const {
  std::vector<Json> reports;
  for (const std::string& line : ReportLines(_services, backend)) {
    reports.push_back(Json::Parse(line));
  }
  return reports;
}

std::vector<std::string> GameFolders::OpenedLinks() const { return Lines(_services / "links.log"); }

std::string GameFolders::Log() const { return files::Read(LogFile()).value_or(""); }

}  // namespace morvane::test
