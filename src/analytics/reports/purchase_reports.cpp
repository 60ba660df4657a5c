/*
 * Reports a purchase at its start and its finish, in two families of events. The coins_buy events
 * describe the chosen box and gain the level type while a level is in play. The Purchase events
 * carry only a product and a balance, and go to EventsAnalytics alone.
 */
#include "analytics/reports/purchase_reports.h"

#include "analytics/core/report.h"
#include "analytics/reports/level_reports.h"
#include "engine/util/enums.h"
#include "frame/storage/prefs.h"
#include "puzzle/flow/game_controller.h"

namespace morvane::analytics {
namespace {

using enum TypeCoinsBuyStart;

// Each origin needs a row here, as both coins_buy events look up their "from" value in it.
const EnumNames<TypeCoinsBuyStart> kOrigins{
    {Store, "store"},
    {StarterPack, "starter_pack"},
    {Sale, "sale"},
    {Offer, "offer"},
    {PiggyBank, "piggy_bank"},
    {Gift, "gift"},
    {FinalDialogBanner, "final_dialog_banner"},
    {DailyBonusBanner, "daily_bonus_banner"},
};

// Takes the data by value, so the level type can be added before it is moved into the report.
void ReportWithLvlType(AnalyticalData data) {
  // A purchase can begin with no game controller registered or no level active; the event is then
  // sent without the level type.
  auto* game = frame::Services().Find<puzzle::GameController>();
  if (game && game->GameStateProcess().GameActivity()) LevelsInfoReportEvent::AddLvlType(data, game->LevelState());
  Report(std::move(data));
}

}  // namespace

void CoinsBuyReportEvent::SendStart(const Box& box) {
  ReportWithLvlType(
      AnalyticalData("coins_buy_start", {{"price", box.price}, {"from", kOrigins.Name(box.from)}, {"id", box.id}}));
}

// The old balance comes from the caller, while level and payment count are read from Prefs now, so
// they show whatever is stored when this is called.
void CoinsBuyReportEvent::SendFinish(const Box& box, int coinsBefore) {
  const frame::Prefs& prefs = frame::Prefs::Instance();
  ReportWithLvlType(AnalyticalData("coins_buy_finish", {{"price", box.price},
                                                        {"from", kOrigins.Name(box.from)},
                                                        {"level", prefs.CurrentLevel()},
                                                        {"coins_before_purchase", coinsBefore},
                                                        {"payment_count", prefs.PaymentCount()},
                                                        {"id", box.id}}));
}

void PurchaseStartReportEvent::Send(const std::string& productId, int balance) {
  Report("Purchase_Start", {{"Sku", productId}, {"Balance", balance}}, SendType::EventsAnalytics);
}

void PurchaseFinishReportEvent::Send(const std::string& productId, int balance) {
  Report("Purchase_Finish", {{"Sku", productId}, {"Balance", balance}}, SendType::EventsAnalytics);
}

}  // namespace morvane::analytics
