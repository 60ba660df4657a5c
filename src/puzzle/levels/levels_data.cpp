/*
 * Supplies levels by language, version and number, from the packaged resources or from files saved
 * on the device, and keeps the parsed ones in memory. A request falls back from the wanted version
 * to the packaged one and then to the nearest packaged number. Both sources go through the same
 * check for playability, and saved files of other versions are cleared away over many frames.
 */
#include "puzzle/levels/levels_data.h"

#include <ranges>
#include <set>

#include "engine/core/log.h"
#include "engine/io/files.h"
#include "engine/io/resources.h"
#include "engine/task/waits.h"
#include "engine/util/strings.h"
#include "frame/registry/manager_singletons.h"
#include "frame/storage/prefs.h"
#include "frame/world/countries.h"
#include "meta/travel/grand_tour_logic_mechanic.h"

namespace morvane::puzzle {
namespace {

constexpr int kFarthestStandIn = 100;

std::shared_ptr<LevelDescription> ParsePlayable(std::string_view text, int indexLevel) {
  auto level = std::make_shared<LevelDescription>(text, indexLevel);
  // A level without words parses as valid but has no letters to trace, so it is refused here.
  return level->IsValid && !level->CommonLetters.empty() ? level : nullptr;
}

// The levels of this set that a town of the current language has in progress.
std::set<int> GetNotDeleteLevels(int version) {
  std::set<int> levels;
  for (const frame::Town* town : frame::Countries::Instance().Towns()) {
    // Versions are stored per town, so a town counts only if it plays from this very set.
    if (frame::Prefs::Instance().GetMvLvlBuildVersion(town->CurrentCountry().Id(), town->Id()) != version) continue;
    levels.insert(town->CurrentGlobalLevel());
  }
  const frame::Town& cruise = *frame::Countries::Instance().GrandCruise().Towns().front();
  auto* grandTour = frame::Services().Find<meta::GrandTourLogicMechanic>();
  if (grandTour &&
      frame::Prefs::Instance().GetMvLvlBuildVersion(cruise.CurrentCountry().Id(), cruise.Id()) == version) {
    // The cruise's level number comes from the Grand Tour mechanic, not from its town, and only
    // while that mechanic is registered.
    levels.insert(grandTour->GetIndexCurrentLevel());
  }
  return levels;
}

}  // namespace

std::shared_ptr<LevelDescription> LevelsData::GetLevel(const LevelKey& key) {
  if (auto level = Find(key)) return level;
  const LevelKey packaged{key.language, PackagedVersion(key.language), key.level};
  if (auto level = Find(packaged)) return level;
  log::Error("The level {}/{}/{} is missing or damaged.", _resourcesFolder, ToString(key.language), key.level);
  return NearestPackaged(packaged);
}

std::shared_ptr<LevelDescription> LevelsData::Find(const LevelKey& key) {
  // Callers share the held object: a change that one makes to it, such as shuffling its letters,
  // is seen by the next.
  if (const auto held = _data.find(key); held != _data.end()) return held->second;
  const auto text =
      key.version == PackagedVersion(key.language) ? ReadPackaged(key.language, key.level) : files::Read(FileOf(key));
  auto level = ParsePlayable(text.value_or(""), key.level);
  // Failures are not remembered, so a level saved later is found on the next request.
  if (level) _data[key] = level;
  return level;
}

std::shared_ptr<LevelDescription> LevelsData::NearestPackaged(LevelKey key) {
  // A number beyond the end of the set is nearest to its last level.
  const auto numbers = std::views::iota(0, std::max(key.level, 0));
  // A binary search for the first missing number, which needs the packaged numbers to run from 0
  // without gaps. With levels 0 to 49, a request for 60 starts at 50 and the loop below then finds
  // 49. A damaged level 7 starts at 7 and tries 6 before 8.
  const int from =
      *std::ranges::partition_point(numbers, [&](int n) { return ReadPackaged(key.language, n).has_value(); });
  for (int distance = 0; distance <= kFarthestStandIn; ++distance) {
    for (const int number : {from - distance, from + distance}) {
      if (auto level = Find({key.language, key.version, number})) return level;
    }
  }
  throw std::runtime_error(fmt::format("There are no levels in {}/{}.", _resourcesFolder, ToString(key.language)));
}

int LevelsData::PackagedVersion(frame::Language language) {
  const auto [entry, isNew] = _packagedVersions.try_emplace(language);
  // Level 0 speaks for the whole packaged set, and is parsed for this once per language.
  if (isNew) entry->second = LevelDescription(ReadPackaged(language, 0).value_or(""), 0).Version;
  return entry->second;
}

bool LevelsData::IsLevelFile(const LevelKey& key) {
  return key.version == PackagedVersion(key.language) || files::Exists(FileOf(key));
}

void LevelsData::SaveIfValid(std::string_view text, const LevelKey& key) {
  auto level = ParsePlayable(text, key.level);
  // Memory changes only after the write succeeded, so it doesn't hold a level that the disk
  // refused. Whoever already has the old object keeps it.
  if (level && files::Write(FileOf(key), text)) _data[key] = std::move(level);
}

Task<> LevelsData::DeleteUnnecessary(int buildVersion) {
  const frame::Language language = frame::Prefs::Instance().CurrentLanguage();
  files::DeleteLink(FolderOf(language));
  for (const files::Path& folder : files::List(FolderOf(language))) {
    const auto version = strings::ParseInt(folder.filename().string());
    if (!version || *version == buildVersion) continue;
    // After a change of language the towns would tell of other levels.
    if (frame::Prefs::Instance().CurrentLanguage() != language) co_return;

    // No frame passes between the language check and this call, so the levels belong to the
    // language of the folder.
    const std::set<int> inUse = GetNotDeleteLevels(*version);
    for (const files::Path& file : files::List(folder)) {
      const auto level = strings::ParseInt(file.stem().string());
      // Files whose name is not a number go too.
      if (!level || !inUse.contains(*level)) files::Delete(file);
      // One file per frame keeps a large folder from holding up the game.
      co_await NextFrame();
    }
    if (files::List(folder).empty()) files::Delete(folder);
    co_await NextFrame();
  }
}

// The path has no version, as the package carries a single set per language.
std::optional<std::string> LevelsData::ReadPackaged(frame::Language language, int level) const {
  return resources::Read(fmt::format("{}/{}/{}", _resourcesFolder, ToString(language), level));
}

files::Path LevelsData::FolderOf(frame::Language language) const {
  return files::DataFolder() / _localFolder / ToString(language);
}

// Version 12, level 7 ends in "12/7.json". DeleteUnnecessary reads both numbers back from these
// names, so the two must change together.
files::Path LevelsData::FileOf(const LevelKey& key) const {
  return FolderOf(key.language) / fmt::format("{}/{}.json", key.version, key.level);
}

}  // namespace morvane::puzzle
