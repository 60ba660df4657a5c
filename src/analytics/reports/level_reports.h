#pragma once

#include <cstdint>
#include <string_view>

#include "analytics/core/analytical_data.h"

namespace morvane::frame {
class Town;
}

namespace morvane::puzzle {
class LevelState;
}

// The reports of playing a level.
namespace morvane::analytics {

// What many reports say about the level in play.
struct LevelsInfoReportEvent {
  static void AddLvlType(AnalyticalData& data, const puzzle::LevelState& state);
  // Adds all of it, and sends.
  static void Send(AnalyticalData data, const puzzle::LevelState& state);
};

struct StartLevelReportEvent {
  static void Send(const puzzle::LevelState& state);
};

// Once the board has been set up.
struct GameScreenReportEvent {
  static void Send(const puzzle::LevelState& state);
};

struct SelectWordReportEvent {
  enum class StateWord { Accepted, Duplicate, Extra, Wrong };

  struct Selection {
    // The pizza's letters, unshuffled.
    std::string_view letters;
    std::string_view word;
    bool alternateLettering = false;
    StateWord stateWord = StateWord::Wrong;
    // These two are only sent for an accepted word.
    int order = 0;
    bool foundAfterAnyHint = false;
    int64_t secondsAfterLastFinding = 0;
  };

  static void Send(const Selection& selection, const puzzle::LevelState& state);
};

struct GoodJobReportEvent {
  static void Send(bool isEpic, int wordsInARow);
};

struct AlternateLetteringCompleteReportEvent {
  static void Send(bool accept);
};

struct FirstLvlTutorialReportEvent {
  static void Send(int step);
};

struct ClickKitchenButtonReportEvent {
  static void Send(const puzzle::LevelState& state, bool showsOrderIcon);
};

// The next four say nothing about a daily level.
struct CompleteLevelReportEvent {
  static void Send(const puzzle::LevelState& state, int skillPoints);
};

struct LevelStartReportEvent {
  static void Send(const puzzle::LevelState& state);
};

struct LevelEndReportEvent {
  static void Send(const puzzle::LevelState& state);
};

// Only for the last level of a country.
struct ChapterEndReportEvent {
  static void Send(const puzzle::LevelState& state);
};

struct ChapterStartReportEvent {
  static void Send(const frame::Town& town);
};

// The next three report each of their milestones once.
struct LevelMilestoneReportEvent {
  static void Send(int levelsPassed);
};

struct PackCompleteReportEvent {
  static void Send(int idCountry);
};

struct PassedLevelsReportEvent {
  static void Send();
};

}  // namespace morvane::analytics
