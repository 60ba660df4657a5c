#pragma once

#include <functional>

#include "engine/core/action.h"
#include "engine/task/task.h"
#include "engine/util/date_time.h"
#include "puzzle/mechanics/base_mechanic.h"

namespace morvane::puzzle {
class BoardWithRope;
}

namespace morvane::mechanics {

// The daily gift of letters: at the first level of a run, once a game day, a few cells open by themselves.
class StartSessionOpenLettersMechanic : public puzzle::BaseMechanic {
 public:
  static constexpr std::string_view KeyStartSessionOpenLettersActivate = "_key_start_session_open_letters_Activate";

  explicit StartSessionOpenLettersMechanic(puzzle::BoardWithRope& boardWithRope) : _boardWithRope(boardWithRope) {}

  void StartLevelLastStep() override;

  // Opens `count` cells by hints, one every 0.3 s, with the chef's sign; `onlyEmptyLetters` passes over cells that
  // carry a mechanic. `onComplete` runs after the last.
  void OpenLetters(int count, bool onlyEmptyLetters, Action onComplete = {});

  static DateTime GetNextEveryDateTime();
  // The letters give way on a level that a feature takes for itself as it starts (the trains, which run only over a
  // board with nothing open): while one of these says so, the day's letters wait.
  static void AddGiveWay(std::function<bool()> takesLevel);

 private:
  Task<> ActivateMechanic(int closedAtStart, int level, int count);
  static bool IsNotBlock();
  static bool GivesWay();
  void GameActivity(bool state);

  puzzle::BoardWithRope& _boardWithRope;
  bool _isUsed = false;
  bool _isActivityTask = false;
};

}  // namespace morvane::mechanics
