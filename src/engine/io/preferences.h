#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <variant>

// Named values that outlive the run, for the main thread. Reads and writes only touch memory; `Commit` saves all that
// changed in one transaction, so a price and its goods are saved together or not at all. Until it is opened the store
// works the same but saves nothing.
namespace morvane::preferences {

using Value = std::variant<int64_t, double, std::string>;

inline constexpr std::string_view kFileName = "preferences.db";

// Loads the folder's store, or makes one. A damaged store is set aside and its copy from the last good start takes its
// place. Throws `std::runtime_error`, with a line for the player, when the folder cannot be used.
void Open(const std::filesystem::path& folder);
// Called once a frame. A failure is logged, leaves the file as it was, and is tried again a little later.
void Commit();
// Commits, trying a few times over a short while, and goes back to an empty store in memory.
void Close();

// Null for a key that is absent. Valid until the next change.
const Value* Find(std::string_view key);
void Set(std::string_view key, Value value);
void Delete(std::string_view key);
void DeleteAll();

}  // namespace morvane::preferences
