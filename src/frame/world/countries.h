#pragma once

#include <deque>
#include <functional>
#include <vector>

#include "frame/registry/singleton.h"
#include "frame/world/town.h"

namespace morvane {
class Json;
}

namespace morvane::frame {

// The world: which levels belong to which town and country, and where in it the player stands. After the game
// countries comes the grand cruise, which never ends; daily levels have a country of their own.
class Countries : public Singleton<Countries> {
 public:
  // The levels of all game countries together, and so the first level of the grand cruise.
  static constexpr int kGameLevelCount = 2005;

  // Throws `std::runtime_error`, saying what is wrong, for a world that the game cannot be played in.
  static void Validate(const Json& world);

  const std::vector<Country*>& CountriesGame() const { return _countriesGame; }
  Country& GrandCruise() const { return *_grandCruise; }
  Country& DailyBonus() const { return *_dailyBonus; }
  // The towns of the game countries, in play order.
  const std::vector<Town*>& Towns() const { return _gameTowns; }
  // Null unless it is a town of a game country.
  Town* FindTown(int idCountry, int idTown) const;

  // The town being played or to be played next, which may be one that is played again or the daily one.
  Town& CurrentTown() const { return *_currentTown; }
  void CurrentPositionTown(Town& town) { _currentTown = &town; }
  // The town of the global level that the player has reached.
  Town& GetLastTown() const;

  // Passes the current town's level.
  void NextLevel();
  // Works every town out anew from the global level. Pass true when that was replaced from outside: the towns' levels
  // in progress and their places for playing again are then dropped.
  void UpdateLevels(bool updateLocalLevelActivity);
  // What the features drop when the global level was replaced from outside; each hears the level reached. Filled at
  // start-up.
  static std::vector<std::function<void(int level)>>& LevelsReplaced();

  // The index in Towns() of the town where the grand cruise stands at this level, or at the current one.
  int GetIndexGrandCruise(int level) const;
  int GetIndexGrandCruise() const;

 private:
  friend Singleton;
  Countries();

  Country& AddCountry(const Json& entry, Town::TownType type);

  // Deques, so that an element stays where it is.
  std::deque<Country> _countries;
  std::deque<Town> _towns;
  std::vector<Country*> _countriesGame;
  std::vector<Town*> _gameTowns;
  Country* _grandCruise = nullptr;
  Country* _dailyBonus = nullptr;
  Town* _currentTown = nullptr;
};

}  // namespace morvane::frame
