/*
 * Keeps the preferences in memory and carries changes to the SQLite file. `Set` and the deletions
 * change `values` and note the key in `unsaved`; `Commit` and `Close` pass both to `Save`, which
 * clears the notes once the file has them. `Open` loads the store, falls back on its backup when
 * the file is damaged, and then refreshes that backup. All of it shares one state, reached through
 * `TheState`, which expects the main thread.
 */
#include "engine/io/preferences.h"

#include <chrono>
#include <thread>

#include "engine/core/log.h"
#include "engine/core/main_thread.h"
#include "engine/io/files.h"
#include "engine/io/preferences_file.h"

namespace morvane::preferences {
namespace {

using files::Path;

constexpr std::string_view kBackupName = "preferences.backup.db";
constexpr int kFramesBetweenRetries = 60;
constexpr int kClosingAttempts = 5;
constexpr auto kBetweenClosingAttempts = std::chrono::milliseconds(50);

struct State {
  Values values;
  // Keys changed since the last successful save. One that is missing from `values` is to be
  // deleted from the file.
  Keys unsaved;
  std::optional<File> file;
  bool failing = false;
  int framesUntilRetry = 0;
};

// Never destroyed, so that anything may read a preference while the process ends.
State& TheState() {
  ExpectMainThread("the preferences");
  static State* const state = new State;
  return *state;
}

// Renames a store and its journals to a name that is not taken.
void SetAside(const Path& path) {
  std::string aside;
  // The empty name lets the first turn run. If `damaged-1` is taken, the next turn tries
  // `damaged-2`.
  for (int number = 1; aside.empty() || files::Exists(aside); ++number) {
    aside = fmt::format("{}.damaged-{}", path.string(), number);
  }
  // SQLite finds a journal by the store's name, so one left behind would lie beside the next store
  // made at this path.
  for (const char* suffix : {"-wal", "-shm", ""}) {
    if (files::Exists(path.string() + suffix)) std::filesystem::rename(path.string() + suffix, aside + suffix);
  }
}

bool LoadOrSetAside(const Path& path, bool mayBeNew) {
  try {
    TheState().file.emplace(path, mayBeNew, TheState().values);
    return true;
  } catch (const File::Damaged& damage) {
    log::Warning("{} is damaged ({}) and is set aside.", path.string(), damage.what());
    SetAside(path);
    return false;
  }
}

void LoadOrRecover(const Path& path, const Path& backupPath) {
  const std::optional<std::string> backup = files::Read(backupPath);
  // Once a backup exists, a missing or empty file means lost contents and not a first start.
  if (!LoadOrSetAside(path, /*mayBeNew=*/!backup)) {
    if (backup && !files::Write(path, *backup)) throw std::runtime_error("its copy cannot be put back");
    // Without a backup, or when the backup proves damaged too, the store starts empty.
    if (!backup || !LoadOrSetAside(path, /*mayBeNew=*/false)) TheState().file.emplace(path, true, TheState().values);
  }
  if (const std::string snapshot = TheState().file->Snapshot(); snapshot != backup) files::Write(backupPath, snapshot);
}

void Save(State& state) {
  if (state.unsaved.empty()) return;
  try {
    if (state.file) state.file->Save(state.unsaved, state.values);
    state.unsaved.clear();
    state.failing = false;
  } catch (const std::runtime_error& error) {
    // `failing` keeps a run of failures to one warning. `unsaved` stays whole, so the next try
    // includes later changes.
    if (!std::exchange(state.failing, true)) log::Warning("Cannot save the preferences for now: {}", error.what());
    state.framesUntilRetry = kFramesBetweenRetries;
  }
}

}  // namespace

void Open(const Path& folder) {
  // Values set while no file was open are dropped here, not carried into the store.
  Close();
  try {
    std::filesystem::create_directories(folder);
    LoadOrRecover(folder / kFileName, folder / kBackupName);
  } catch (const std::runtime_error& error) {
    throw std::runtime_error(fmt::format("Cannot open {}: {}", (folder / kFileName).string(), error.what()));
  }
}

void Commit() {
  State& state = TheState();
  // After a failure the count is 60: the next 59 calls return here and the 60th saves.
  if (state.framesUntilRetry > 0 && --state.framesUntilRetry > 0) return;
  Save(state);
}

void Close() {
  // A last few chances for what waited, as the disk may have room again or another reader may let go; after the
  // process has ended nobody can try again.
  State& state = TheState();
  // Calls `Save` directly, past the frame count. Five attempts have four pauses between them, 200
  // ms in all.
  for (int attempt = 0; attempt < kClosingAttempts && !state.unsaved.empty(); ++attempt) {
    if (attempt > 0) std::this_thread::sleep_for(kBetweenClosingAttempts);
    Save(state);
  }
  if (!state.unsaved.empty()) log::Error("{} preferences are lost: they could not be saved.", state.unsaved.size());
  TheState() = {};
}

const Value* Find(std::string_view key) {
  const auto found = TheState().values.find(key);
  return found == TheState().values.end() ? nullptr : &found->second;
}

void Set(std::string_view key, Value value) {
  // The type counts as well: the integer 1 and the double 1.0 differ, so replacing one by the
  // other is saved.
  if (const Value* held = Find(key); held && *held == value) return;
  TheState().values.insert_or_assign(std::string(key), std::move(value));
  TheState().unsaved.emplace(key);
}

void Delete(std::string_view key) {
  if (TheState().values.erase(std::string(key)) > 0) TheState().unsaved.emplace(key);
}

void DeleteAll() {
  // The keys must be noted before the map is cleared, or the file would keep them.
  for (const auto& [key, value] : TheState().values) TheState().unsaved.insert(key);
  TheState().values.clear();
}

}  // namespace morvane::preferences
