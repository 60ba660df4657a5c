/*
 * Sends analytics events with their fields when an offer opens or is refused.
 */
#include "economy/promo/promo_reports.h"

#include "analytics/core/report.h"
#include "frame/storage/prefs.h"

namespace morvane::economy {

using analytics::Report;

// The count is read here, so the caller must raise it first to include this opening.
void OpenDialogStarterPackReportEvent::Send(std::string_view from) {
  Report("open_dialog_starter_pack", {{"count", frame::Prefs::Instance().CountShowStarterPack()}, {"from", from}});
}

void OpenDialogSaleReportEvent::Send(int price, std::string_view from) {
  Report("open_dialog_sale", {{"price", price}, {"from", from}});
}

void PromoRefuseButtonClickReportEvent::Send() { Report("promo_refuse_button_click"); }

}  // namespace morvane::economy
