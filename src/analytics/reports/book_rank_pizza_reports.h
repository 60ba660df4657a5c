#pragma once

#include <string_view>

// The reports of the book of bonus words, of the ranks and of the hard-level warning.
namespace morvane::analytics {

// The chef warns that the level is a hard one.
struct LevelHardShowReportEvent {
  static void Send(int indexLevel);
};

struct OpenDialogDictionaryReportEvent {
  static void Send();
};

// The book paid its coins; `place` says how: "coins_button", "close_button" or "rewarded".
struct BonusWordsCoinsReceivedReportEvent {
  static void Send(std::string_view place, int coins);
};

// The check mark of the book was pressed, whether or not it paid.
struct ClickCoinsBonusWordRewardReportEvent {
  static void Send();
};

// A word's meaning was asked for from the book; `position` counts from 1.
struct DictionaryWordInfoReportEvent {
  static void Send(std::string_view word, int position);
};

struct GetSkillPointsReportEvent {
  static void Send(int count);
};

struct GetNewSkillStatusReportEvent {
  static void Send(std::string_view statusId, int level);
};

struct OpenSkillStatusDialogReportEvent {
  static void Send();
};

}  // namespace morvane::analytics
