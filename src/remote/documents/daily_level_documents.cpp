/*
 * Reads the documents for daily levels and picks a daily level to match the player's progress. The
 * mapping document lists pairs of starting points, one in the usual levels and one in the daily
 * ones; each range ends where the next begins, and the last one ends at the language's level
 * count.
 */
#include "remote/documents/daily_level_documents.h"

#include "engine/util/random.h"
#include "frame/storage/prefs.h"
#include "remote/config/shell_remote_config.h"

namespace morvane::remote {
namespace {

// The daily levels of each language, in the order of the languages.
constexpr std::array kMaxLevelForLanguages{1728, 1875, 1886, 1864, 1846, 1968, 1889};

// Documents count levels from 1 and the code from 0: 1 becomes 0, 25 becomes 24, and 0 or less
// also becomes 0.
int FromOneBased(const Json& number) { return std::max(number.Int(), 1) - 1; }

}  // namespace

void MvDailyLevelAddStarButtonSettingsData::Parse(const Json& json) {
  _minStarForShowButton = json["min_star_for_show_button"].Int();
  _hasAgreeDialogForCoins = json["agree_dialog_for_coins_button"].Bool();
  _variants = SkipTimeButtonVariantParams::ParseAll(json["button_variants"]);
}

void MvDailyLevelDifficultyExtraSettingsData::Parse(const Json& json) {
  const Json settings = json["mv_daily_level_difficulty_extra_settings"];
  JumpToEarliestLetter = settings["jump_to_earliest_letter"].Bool();
  OpenLetterAfterJump = settings["open_letter_after_jump"].Bool();
  JumpToPartlyOpenedWord = settings["jump_to_partly_opened_word"].Bool();
  OpenLettersAfterFailLvl = settings["open_letters_after_fail_lvl"].Int();
  JumpAfterWrongWordLetters = settings["jump_after_wrong_word_letters"].Int();
}

void MvDailyLevelBaseLevelMapping::Parse(const Json& json) {
  for (const Json& range : json["ranges"]) {
    _ranges.push_back({FromOneBased(range["usual_level_start_range"]), FromOneBased(range["daily_level_start_range"])});
  }
  if (_ranges.empty()) throw ParseRemoteDataException("There are no ranges.");
}

std::pair<int, int> MvDailyLevelBaseLevelMapping::MinMaxLevel(int level) const {
  const int count = kMaxLevelForLanguages.at(static_cast<size_t>(frame::Prefs::Instance().CurrentLanguage()));
  int end = count;
  // Searches from the last range, so the starts must ascend in the document. With usual starts 0,
  // 10, 50 and daily starts 0, 100, 300, level 20 passes over the third range, which sets the end
  // to 300, and gets {100, 300}.
  for (auto range = _ranges.rbegin(); range != _ranges.rend(); ++range) {
    if (range->usualStart <= level) return {range->dailyStart, end};
    end = range->dailyStart;
  }
  return {0, count};
}

int MvDailyLevelBaseLevelMapping::GenerateLevel() const {
  const auto [min, max] = MinMaxLevel(frame::Prefs::Instance().CurrentLevel() + 1);
  return Random::Shared().Range(min, max);
}

}  // namespace morvane::remote
