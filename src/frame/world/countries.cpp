/*
 * Lays the towns of the world file along one run of global levels and finds the player's place on
 * it. The constructor validates the file, adds the game countries, then the cruise and the daily
 * country, and places the towns last. Afterwards NextLevel carries progress forward, and
 * UpdateLevels derives the game and cruise towns' state from the saved global level. The order of
 * the entries decides ids and level ranges, so reordering the file moves saved progress to other
 * towns.
 */
#include "frame/world/countries.h"

#include "engine/io/resources.h"
#include "frame/storage/game_settings.h"
#include "frame/storage/prefs.h"
#include "remote/cloud/achievement_controller.h"

namespace morvane::frame {
namespace {

// The grand cruise and the daily country, which close the list.
constexpr size_t kSpecialCountries = 2;
// The grand tour draws from countries other than the one it is in; there is an achievement for each of fifteen.
constexpr size_t kMinGameCountries = TownGrandTourData::kCountElementForGenerate + 1;
constexpr size_t kMaxGameCountries = 15;
constexpr int kCruiseTowns = 100;
constexpr float kFullProgress = 100;

// Every country that the player has passed has its achievement.
void ReportPassedCountries(int finishedCountries) {
  auto& achievements = remote::AchievementController::Instance();
  // The id can't run past the achievements, whatever their number; the lower bound keeps a
  // negative count from turning into a huge unsigned one.
  const size_t passed = std::min<size_t>(std::max(0, finishedCountries), achievements.Achievements.size());
  for (size_t i = 0; i < passed; ++i) achievements.ReportProgress(achievements.Achievements[i], kFullProgress);
}

void Require(bool holds, std::string_view fault) {
  if (!holds) throw std::runtime_error(fmt::format("The world file is unusable: {}.", fault));
}

int ReachedLevel() { return std::max(0, Prefs::Instance().CurrentLevel()); }

}  // namespace

void Countries::Validate(const Json& world) {
  const Json entries = world["countries"];
  // Comes first because the sizes are unsigned: with fewer than two entries the subtraction
  // further down would wrap around.
  Require(entries.Size() >= kMinGameCountries + kSpecialCountries, "it has too few countries");
  Require(entries.Size() <= kMaxGameCountries + kSpecialCountries, "it has more countries than achievements");
  int gameLevels = 0;
  for (size_t i = 0; i < entries.Size(); ++i) {
    Require(!entries[i]["code"].Text().empty() && entries[i]["towns"].Size() > 0, "a country lacks its code or towns");
    for (const Json& town : entries[i]["towns"]) {
      const int levels = town["count_level"].Int();
      Require(!town["key"].Text().empty() && levels > 0 && levels <= kGameLevelCount, "a town lacks its key or levels");
      // The cruise and the daily country don't count towards the total.
      if (i < entries.Size() - kSpecialCountries) gameLevels += levels;
    }
  }
  // An exact match makes the cruise start at global level kGameLevelCount, which
  // GetIndexGrandCruise relies on.
  Require(gameLevels == kGameLevelCount, fmt::format("it has {} levels instead of {}", gameLevels, kGameLevelCount));
}

Countries::Countries() {
  const Json world = resources::ReadJson("Levels/Countries");
  Validate(world);
  const Json entries = world["countries"];
  const size_t gameCountries = entries.Size() - kSpecialCountries;
  for (size_t i = 0; i < gameCountries; ++i) _countriesGame.push_back(&AddCountry(entries[i], Town::TownType::Usual));
  // Runs before the special countries are added, so that their towns stay out of the play order.
  for (Town& town : _towns) _gameTowns.push_back(&town);

  _grandCruise = &AddCountry(entries[gameCountries], Town::TownType::GrandCruise);
  // The first town stands for the whole cruise, so its range reaches to the end of the country
  // even if the entry lists more towns.
  _grandCruise->_towns.front()->_maxGlobalLevel = _grandCruise->_maxGlobalLevel;

  _dailyBonus = &AddCountry(entries[gameCountries + 1], Town::TownType::DailyLevel);
  // AddCountry numbered the daily levels on from the cruise; they have no place in the global run,
  // so that range is overwritten.
  _dailyBonus->_minGlobalLevel = _dailyBonus->_maxGlobalLevel = 0;
  _dailyBonus->_towns.front()->_minGlobalLevel = 0;
  _dailyBonus->_towns.front()->_maxGlobalLevel = INT32_MAX;

  // Must come last: it sets the current town, and the search for it may fall back on the cruise.
  UpdateLevels(false);
}

Country& Countries::AddCountry(const Json& entry, Town::TownType type) {
  // Each country starts where the one added before it ended, so the ranges have neither gaps nor
  // overlaps.
  int level = _countries.empty() ? 0 : _countries.back()._maxGlobalLevel + 1;
  Country& country = _countries.emplace_back();
  country._id = static_cast<int>(_countries.size()) - 1;
  country._code = entry["code"].Text();
  country._minGlobalLevel = level;
  for (const Json& townEntry : entry["towns"]) {
    Town& town = _towns.emplace_back();
    town._id = static_cast<int>(country._towns.size());
    town._key = townEntry["key"].Text();
    town._country = &country;
    town._type = type;
    town._countLevel = townEntry["count_level"].Int();
    town._maxLengthWord = townEntry["max_length_word"].Int();
    // The exchange hands the town the old value and moves on by its length: from 5, a town of 10
    // levels gets 5 to 14 and the next one starts at 15.
    town._minGlobalLevel = std::exchange(level, level + town._countLevel);
    town._maxGlobalLevel = level - 1;
    country._towns.push_back(&town);
  }
  country._maxGlobalLevel = level - 1;
  return country;
}

Town* Countries::FindTown(int idCountry, int idTown) const {
  if (idCountry < 0 || idCountry >= std::ssize(_countriesGame)) return nullptr;
  const std::vector<Town*>& towns = _countriesGame[idCountry]->Towns();
  return idTown >= 0 && idTown < std::ssize(towns) ? towns[idTown] : nullptr;
}

// The ranges ascend, so the first town that doesn't end before the level is the one that holds it.
// Past the last game town the answer is the cruise.
Town& Countries::GetLastTown() const {
  const int level = ReachedLevel();
  const auto found =
      std::ranges::find_if(_gameTowns, [&](const Town* town) { return level <= town->MaxGlobalLevel(); });
  return found == _gameTowns.end() ? *_grandCruise->Towns().front() : **found;
}

void Countries::NextLevel() {
  Town& town = CurrentTown();
  // Asked before the town moves on, because passing the last level sets the local level back to 0.
  // A replayed town counts too: after its last level the current town is again the one reached.
  const bool leavesTown = town.LastLevel() && town.TownTypeValue() != Town::TownType::DailyLevel;
  town.NextLevel();
  if (leavesTown) UpdateLevels(false);
}

void Countries::UpdateLevels(bool updateLocalLevelActivity) {
  const int level = ReachedLevel();
  for (Town* town : _gameTowns) town->LoadLevel(level, updateLocalLevelActivity);
  _grandCruise->Towns().front()->LoadLevelGrandCruise(level, updateLocalLevelActivity);
  _currentTown = &GetLastTown();

  // Ids are indices, so the current country's id equals the number of countries before it: in
  // country 3, the countries 0 to 2 are passed.
  const int finishedCountries = _currentTown->CurrentCountry().Id();
  ReportPassedCountries(finishedCountries);
  if (!updateLocalLevelActivity) return;
  Prefs::Instance().SetAdwardsLastId(finishedCountries - 1);
  for (const auto& replaced : LevelsReplaced()) replaced(level);
}

std::vector<std::function<void(int level)>>& Countries::LevelsReplaced() {
  // A static inside the function exists from the first call on, so listeners can be added without
  // constructing the world.
  static std::vector<std::function<void(int level)>> listeners;
  return listeners;
}

int Countries::GetIndexGrandCruise(int level) const {
  const int stops = std::min(kCruiseTowns, static_cast<int>(_gameTowns.size()));
  // Levels below the cruise give 0. With a cruise town of 10 levels, level 2031 is 26 levels in,
  // which is stop 2; after the last stop the index starts again at 0.
  return (std::max(level, kGameLevelCount) - kGameLevelCount) / _grandCruise->Towns().front()->CountLevel() % stops;
}

int Countries::GetIndexGrandCruise() const { return GetIndexGrandCruise(ReachedLevel()); }

}  // namespace morvane::frame
