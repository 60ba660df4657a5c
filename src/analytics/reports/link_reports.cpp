/*
 * Reports grants that arrive by link, and push messages. Neither report keeps a flag, so each call
 * sends.
 */
#include "analytics/reports/link_reports.h"

#include "analytics/core/report.h"
#include "frame/storage/game_settings.h"
#include "frame/storage/prefs.h"

namespace morvane::analytics {

void DeepLinkReportEvent::Send(std::string_view guid) {
  // The stocks are read at the time of the call, so the grant must be applied first for the
  // amounts to include it.
  const frame::LocaleData& live = frame::GameSettings::Instance().LocaleData;
  Report("deep_link", {{"guid", std::string(guid)},
                       {"hint_lightning", live.HintLightningData.Amount()},
                       {"hint_pointer", live.HintPointerData.Amount()},
                       {"hint", live.HintLetterData.Amount()},
                       {"spins", live.AvailableFreeSpinsData.Amount()},
                       {"extra_words", frame::Prefs::Instance().CountBonusWords()}});
}

void GetPushNotificationReportEvent::Send(std::string_view name) {
  Report("get_push_notification", {{"type", std::string(name)}});
}

}  // namespace morvane::analytics
