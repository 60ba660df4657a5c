#pragma once

#include <memory>
#include <string>

#include "engine/util/date_time.h"
#include "puzzle/levels/level_description.h"

namespace morvane::frame {
class Town;
}

namespace morvane::mechanics {
class Pizza;
}

namespace morvane::puzzle {

class Platter;
class SalverWords;

// The level being played. There is one for the whole run, which every level start fills again.
class LevelState {
 public:
  LevelState(puzzle::SalverWords& salverWords, puzzle::Platter& platter, mechanics::Pizza& pizza, frame::Town& town);

  // Sets the pizza, the letters and the grid up for a level of CurrentTownGame.
  void ReInit(std::shared_ptr<puzzle::LevelDescription> level, frame::Town& baseTown, bool isMoment);

  // Stores the time played, the pizza and the board. Call it after every change to the board.
  void Save();

  // Starts a new stretch of play: the time since the last save does not count.
  void ReInitStartDateTimeNew();

  // Whole seconds, over all the runs in which the level was open.
  int PlayingTime() const;
  bool IsDailyLevel() const;

  // The text that the board was last saved as; empty for a level that was not begun.
  std::string StoredBoard() const;
  void StoreBoard(std::string_view text) const;

  puzzle::SalverWords& SalverWords;
  puzzle::Platter& Platter;
  mechanics::Pizza& Pizza;
  // Never null.
  frame::Town* CurrentTownGame;
  // The town that the surroundings follow: for a daily level, where the player has come to. Null before the first
  // level.
  frame::Town* BaseCurrentTownGame = nullptr;
  // Null before the first level.
  std::shared_ptr<puzzle::LevelDescription> LevelDescription;
  // The global level, from 0. In the grand tour it keeps counting, while CurrentSelectedLevel goes round.
  int CurrentLevel = 0;
  int CurrentSelectedLevel = 0;
  int CountLevelCompleteSession = 0;
  // The id of the country whose flag the level shows.
  int IndexFlag = 0;
  std::string TownName;

 private:
  int SecondsSinceStart() const;
  void ReInitPizzaView(float offSetRadius) const;

  DateTime _startDateTime;
};

}  // namespace morvane::puzzle
