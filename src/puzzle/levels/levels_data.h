#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/task/task.h"
#include "frame/localization/language.h"
#include "puzzle/levels/level_description.h"

namespace morvane::puzzle {

// Names one level of one set of levels.
struct LevelKey {
  frame::Language language;
  int version;
  int level;

  auto operator<=>(const LevelKey&) const = default;
};

// One store of levels: the set that is packaged with the game, and whatever was downloaded of newer sets. A level is
// parsed once and then held.
class LevelsData {
 public:
  LevelsData(std::string resourcesFolder, std::string localFolder)
      : _resourcesFolder(std::move(resourcesFolder)), _localFolder(std::move(localFolder)) {}

  // The level of that set, or else the packaged one of its number. Should that be damaged, the error is logged and the
  // nearest sound one stands in. Throws only when the package has none.
  std::shared_ptr<LevelDescription> GetLevel(const LevelKey& key);

  // The build version of the packaged set, which its level 0 tells.
  int PackagedVersion(frame::Language language);

  // Whether there is no need to download it.
  bool IsLevelFile(const LevelKey& key);
  // Keeps a downloaded text, if it is a level that can be played.
  void SaveIfValid(std::string_view text, const LevelKey& key);
  // Deletes the current language's downloads of other sets than this one, a file a frame, except levels in progress.
  Task<> DeleteUnnecessary(int buildVersion);

 private:
  std::shared_ptr<LevelDescription> Find(const LevelKey& key);
  std::shared_ptr<LevelDescription> NearestPackaged(LevelKey key);
  std::optional<std::string> ReadPackaged(frame::Language language, int level) const;
  std::filesystem::path FolderOf(frame::Language language) const;
  std::filesystem::path FileOf(const LevelKey& key) const;

  std::string _resourcesFolder;
  std::string _localFolder;
  std::map<LevelKey, std::shared_ptr<LevelDescription>> _data;
  std::map<frame::Language, int> _packagedVersions;
};

}  // namespace morvane::puzzle
