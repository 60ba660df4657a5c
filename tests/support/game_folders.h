#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

#include "engine/io/json.h"
#include "support/temp_folder.h"

namespace morvane::test {

// The data and services folders of one device, seen from outside the game. They are deleted at the end.
class GameFolders {
 public:
  // With `sharedServices` this is a second device of the player who owns that folder.
  explicit GameFolders(std::filesystem::path sharedServices = {});

  std::filesystem::path DataFolder() const { return _root / "data"; }
  const std::filesystem::path& ServicesFolder() const { return _services; }
  std::filesystem::path LogFile() const { return _root / "game.log"; }

  // Stores an integer, a real or a text, or removes the key for null. Only while the game is not running.
  void SetPref(std::string_view key, const Json& value);
  // What the game has committed; null when it has nothing under that key.
  Json Pref(std::string_view key) const;
  // Every key that the game has committed, sorted.
  std::vector<std::string> PrefKeys() const;

  // What the next fetch of the remote configuration brings.
  void SetRemote(std::string_view key, Json value);
  // The same, and kept as an earlier fetch would have left it, so that it is in force from the first frame: for what
  // the game's own values must not get ahead of, as they may while the first fetch is under way.
  void SetRemoteAsKept(std::string_view key, const Json& value);
  // One of the publisher's settings, for the next start.
  void SetSetting(std::string_view key, Json value);

  // The parameters of every report of that name that has reached a backend's log, oldest first.
  std::vector<Json> Reports(std::string_view name, std::string_view backend = "events") const;
  // Every report in a backend's log, whole: the "frame" that logged it, its "name" and its "params", oldest first.
  std::vector<Json> AllReports(std::string_view backend = "events") const;
  std::vector<std::string> OpenedLinks() const;
  // All that the game has logged, over all its runs.
  std::string Log() const;

 private:
  TempFolder _root;
  std::filesystem::path _services;
};

}  // namespace morvane::test
