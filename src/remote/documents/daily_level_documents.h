#pragma once

#include <utility>
#include <vector>

#include "remote/documents/base_data_remote_config.h"
#include "remote/documents/daily_order_documents.h"

namespace morvane::remote {

// The button that adds a missed star to a daily level's result.
class MvDailyLevelAddStarButtonSettingsData : public BaseDataRemoteConfig {
 public:
  void Parse(const Json& json) override;

  bool Available(int stars) const { return stars >= _minStarForShowButton; }
  bool HasAgreeDialogForCoins() const { return _hasAgreeDialogForCoins; }
  const std::vector<SkipTimeButtonVariantParams>& AddStarButtonParams() const { return _variants; }

 private:
  int _minStarForShowButton = 0;
  bool _hasAgreeDialogForCoins = false;
  std::vector<SkipTimeButtonVariantParams> _variants;
};

// How the pizza of a daily level moves over the grid, and the help after a failed one.
struct MvDailyLevelDifficultyExtraSettingsData : BaseDataRemoteConfig {
  void Parse(const Json& json) override;

  bool JumpToEarliestLetter = false;
  bool OpenLetterAfterJump = false;
  bool JumpToPartlyOpenedWord = false;
  int OpenLettersAfterFailLvl = 0;
  int JumpAfterWrongWordLetters = 0;
};

// Which daily levels suit a player who has come so far.
class MvDailyLevelBaseLevelMapping : public BaseDataRemoteConfig {
 public:
  void Parse(const Json& json) override;

  // The daily levels of the current language for a usual level: from the first up to but not including the second.
  std::pair<int, int> MinMaxLevel(int level) const;
  // Draws one for the player's level.
  int GenerateLevel() const;

 private:
  struct Range {
    int usualStart;
    int dailyStart;
  };

  std::vector<Range> _ranges;
};

}  // namespace morvane::remote
