#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>

#include "engine/io/preferences.h"

struct sqlite3;
struct sqlite3_stmt;

namespace morvane::preferences {

using Values = std::map<std::string, Value, std::less<>>;
using Keys = std::set<std::string, std::less<>>;

// The SQLite file behind the preferences. Every operation throws `std::runtime_error` when it fails.
class File {
 public:
  // The fault lies in the file's contents rather than in the disk or the permissions.
  struct Damaged : std::runtime_error {
    using runtime_error::runtime_error;
  };

  // Reads the file, and changes nothing in one that proves damaged. With `mayBeNew` a missing or empty file is a new
  // store; without, it is one that has lost its contents.
  File(const std::filesystem::path& path, bool mayBeNew, Values& values);

  // Writes these keys, or deletes those that have no value, all or none.
  void Save(const Keys& keys, const Values& values);
  // The bytes of a file with the same contents.
  std::string Snapshot() const;

 private:
  using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

  void Check(int result) const;
  void Execute(const char* sql);
  Statement Prepare(const char* sql);
  bool Step(const Statement& statement);
  std::string QueryText(const char* sql);
  Values Load();
  void Write(const std::string& key, const Value* value);

  std::unique_ptr<sqlite3, int (*)(sqlite3*)> _database;
};

}  // namespace morvane::preferences
