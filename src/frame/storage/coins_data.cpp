/*
 * Keeps the coin balance in storage and passes each change through SetHint, which stores it,
 * reports it, tells listeners and saves the game state. ChangeValue adds to the present balance,
 * while ReplaceValue sets an absolute one with a change of 0. Spent coins also add up in a total
 * of their own.
 */
#include "frame/storage/coins_data.h"

#include "analytics/reports/economy_reports.h"
#include "analytics/reports/user_properties.h"
#include "frame/registry/manager_singletons.h"
#include "frame/settings/build_settings.h"
#include "frame/storage/counters.h"
#include "remote/cloud/achievement_controller.h"
#include "remote/cloud/state_game_controller.h"

namespace morvane::frame {
namespace {

constexpr std::string_view kBalanceKey = "_hint";
constexpr int kStartingCoins = 100;
constexpr float kFullProgress = 100;

std::string MilestoneKey(std::string_view milestone) { return fmt::format("_hintSpendKey:{}", milestone); }

}  // namespace

int CoinsData::Amount() const {
  // The first read writes the starting coins, although the method is const. From then on the key
  // exists, so the grant is reported only once.
  if (!Storage::HasKey(kBalanceKey)) {
    Storage::SetInt(kBalanceKey, kStartingCoins);
    analytics::ResourceFlowReportEvent::Send(analytics::ResourceType::DefaultDefaultCoins, kStartingCoins);
  }
  return Storage::Read(kBalanceKey, kStartingCoins);
}

void CoinsData::ChangeValue(analytics::ResourceType resourceType, int value, std::string_view itemId,
                            bool isEventChangeHint) {
  SetHint(resourceType, Amount(), value, isEventChangeHint, itemId);
}

void CoinsData::ReplaceValue(int money, bool isEventChangeHint) {
  // A change of 0 keeps a replaced balance out of the resource flow report and the spend total, as
  // nothing was earned or spent.
  SetHint(analytics::ResourceType::Ignore, money, 0, isEventChangeHint, "");
}

void CoinsData::SetHint(analytics::ResourceType resourceType, int allCoins, int change, bool isEventChangeHint,
                        std::string_view itemId) {
  const int balance = AddWithoutOverflow(allCoins, change);
  // Stored before anyone is told, so that a listener or report that reads Amount gets the new
  // balance.
  Storage::SetInt(kBalanceKey, balance);
  analytics::RupCoinsUserProperty::Send();
  if (change != 0) analytics::ResourceFlowReportEvent::Send(resourceType, change, itemId);
  // Reported on each change that leaves the balance at 5000 or more, not only on the one that
  // crosses it.
  if (balance >= Settings::kAchievementManyCoins) {
    remote::AchievementController::Instance().ReportProgress(
        remote::AchievementController::AchievementType::AchievementManyCoins, kFullProgress);
  }
  if (isEventChangeHint) EventChangeHint();
  if (change > 0) {
    analytics::CoinsGetReportEvent::Send(change, balance, resourceType);
  } else {
    analytics::CoinsUseReportEvent::Send(change, balance);
  }
  ChangeHintSpend(change);
  // Comes last, when the balance and the spend total are both stored, so that the save does not
  // fall between the two.
  if (auto* cloud = Services().Find<remote::StateGameController>()) cloud->SaveGameState();
}

void CoinsData::ChangeHintSpend(int change) {
  if (change >= 0) return;
  // Spending 30 arrives as -30 and adds 30. The lowest int has no positive counterpart, so it is
  // raised by one before its sign is turned.
  SetHintSpend(AddWithoutOverflow(HintSpend(), -std::max(change, -INT32_MAX)));
  analytics::SpendCoinsReportEvent::Send(HintSpend(), *this);
}

bool CoinsData::CheckSpendSendEvent(std::string_view milestone) const {
  return Storage::Read(MilestoneKey(milestone), false);
}

void CoinsData::SetSpendSendEvent(std::string_view milestone, bool sent) {
  Storage::SetBool(MilestoneKey(milestone), sent);
}

Event<>& CoinsData::UpdateCoinsEvent() {
  // Never freed, so objects destroyed while the program exits can still reach the event, whatever
  // the order of destruction.
  static auto* const event = new Event<>;
  return *event;
}

}  // namespace morvane::frame
