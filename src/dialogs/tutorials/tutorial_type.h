#pragma once

#include <string_view>

namespace morvane::dialogs {

// Every feature that is explained once. The names are stored in the show-once flags, so they stay as they are.
enum class TutorialTypeDialog {
  Ignore = -1,
  Lvl1,
  Lvl2,
  Hint,
  Pointer,
  Lightning,
  Shuffle,
  TvRewarded,
  Dictionary,
  DictionaryDoubleReward,
  KitchenVisitorGameScreenButton,
  KitchenRewardGameScreenButton,
  KitchenGetReward,
  DailyLevelFirstStartExplanation,
  DailyLevelSecondStartExplanation,
  KitchenDailyLevelFirstGenerateTasks,
  AdDisable,
  BadWord,
  LadyBug,
  PostcardsAvailableInKitchen,
  PostcardsButtonKitchen,
  PostcardsDialog,
  PostcardsDialogEverydayReward,
  KitchenWheelFortune,
  Event,
  DailyLevelHelp,
};

inline constexpr int kTutorialKinds = static_cast<int>(TutorialTypeDialog::DailyLevelHelp) + 1;

std::string_view ToString(TutorialTypeDialog type);

// Still to be shown: its flag has not been written yet.
bool IsPending(TutorialTypeDialog type);

}  // namespace morvane::dialogs
