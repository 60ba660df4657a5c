/*
 * Sends the reports of the bonus word book, the skill ranks and the hard level warning. Each
 * sender fills in its own parameters and hands them to Report with the default mask, so all the
 * backends are meant, the attribution one subject to its whitelist.
 */
#include "analytics/reports/book_rank_pizza_reports.h"

#include "analytics/core/report.h"
#include "engine/host/device.h"
#include "frame/storage/prefs.h"

namespace morvane::analytics {
namespace {

// The language set in the game's preferences, which can differ from that of the device.
std::string Language() { return frame::Prefs::Instance().CurrentLanguageToString(); }

}  // namespace

void LevelHardShowReportEvent::Send(int indexLevel) {
  Report("lvl_hard_show", {{"level", indexLevel}, {"lang", Language()}});
}

void OpenDialogDictionaryReportEvent::Send() { Report("open_dialog_dictionary"); }

void BonusWordsCoinsReceivedReportEvent::Send(std::string_view place, int coins) {
  Report("bonus_words_coins_received", {{"place", place}, {"count", coins}});
}

void ClickCoinsBonusWordRewardReportEvent::Send() { Report("click_coins_bonus_word_reward"); }

void DictionaryWordInfoReportEvent::Send(std::string_view word, int position) {
  // Both languages are sent, "locale" for the device and "lang" for the game.
  Report("dictionary_word_info",
         {{"word", word}, {"locale", device::SystemLanguageName()}, {"lang", Language()}, {"position", position}});
}

void GetSkillPointsReportEvent::Send(int count) { Report("get_skill_points", {{"skill_points_count", count}}); }

void GetNewSkillStatusReportEvent::Send(std::string_view statusId, int level) {
  Report("get_new_skill_status", {{"status_id", statusId}, {"lvl", level}});
}

void OpenSkillStatusDialogReportEvent::Send() { Report("open_skill_status_dialog"); }

}  // namespace morvane::analytics
