/*
 * Ties the wheel to the rest of the game: its purchases, start dialog, kitchen button, tutorial,
 * daily ad spins, gifts and reminder. RegisterWheel does little work of its own and hands over
 * functions that others call later, and those which need a number from the wheel's document read
 * it when they are called. It is meant to run once, since a second call would add another slot to
 * the kitchen.
 */
#include "economy/wheel/wheel_feature.h"

#include "dialogs/start/start_rules.h"
#include "dialogs/tutorials/tutorial_targets.h"
#include "economy/boxes/purchases_manager.h"
#include "economy/gifts/gift.h"
#include "economy/wheel/daily_bonus_settings.h"
#include "economy/wheel/wheel_fortune_button.h"
#include "economy/wheel/wheel_fortune_dialog_helper.h"
#include "economy/wheel/wheel_fortune_manager.h"
#include "economy/wheel/wheel_reports.h"
#include "frame/startup/application_controller.h"
#include "frame/storage/counters.h"
#include "frame/storage/prefs.h"
#include "meta/kitchen/kitchen_controller.h"
#include "meta/kitchen/kitchen_hooks.h"
#include "remote/documents/level_flow_documents.h"
#include "remote/notifications/notifications_manager.h"
#include "ui/button.h"

namespace morvane::economy {
namespace {

// Asked for at each use and not stored at registration, so the level rules below go by the
// document held at that time.
int StartLevel() { return kDailyBonusSettings.Data()->DailyBonusParams.StartLevel; }

// A box bought from the banner under the wheel is reported as the banner's.
void ReportBannerPurchase(const BoxProduct& box) {
  const std::string bannerId = box.GetAdditionalValue(AdditionalValueType::BannerId);
  // Purchases from elsewhere reach this listener too, so both the id and the place of purchase
  // must match. An offer had for a video is reported by the banner itself and does not pass
  // through here.
  if (bannerId.empty() || box.TypeCoinsBuyStart != analytics::TypeCoinsBuyStart::DailyBonusBanner) return;
  GetRewardDailyBonusBannerReportEvent::Send(bannerId);
}

}  // namespace

void RegisterWheel() {
  PurchasesManager::AddBoughtListener(ReportBannerPurchase);
  dialogs::RegisterStartRule(remote::TypeDialogs::DailyBonus,
                             [] { return std::make_unique<WheelFortuneDialogHelper>(); });
  meta::KitchenHooks& kitchen = meta::Kitchen();
  kitchen.slots.push_back({.name = "WheelSlot",
                           .column = meta::KitchenColumn::Right,
                           .row = 0,
                           .build = [](meta::KitchenController& home, Node& slot) {
                             // Runs when the kitchen builds the slot, not at registration, so the
                             // button belongs to that slot's node.
                             home.AddBlockable(slot.Add<WheelFortuneButton>().GetButton());
                           }});
  // After the turn of the other buttons' tutorials, since its own opens only when none did.
  kitchen.released.emplace(1, [](meta::KitchenController&) {
    // There may be no button at this moment, and then no tutorial is started.
    if (WheelFortuneButton* button = WheelFortuneButton::Current()) button->StartTutorialWhenSettled();
  });
  dialogs::RegisterTutorialTargets(dialogs::TutorialTypeDialog::KitchenWheelFortune, [](auto& targets) {
    // Without a button the list is left as it came.
    if (WheelFortuneButton* button = WheelFortuneButton::Current()) targets.push_back(button);
  });

  // A function is passed instead of a number, so that the document is not read during
  // registration.
  frame::AvailableAdsSpinsData::SetSpinsPerDay(
      [] { return kDailyBonusSettings.Data()->DailyBonusParams.AdsSpinsPerDay; });
  frame::ApplicationController::AddFirstLoadStep(WheelFortuneManager::ReInitDateTimeStartFirstLoad);
  // Spins count as met from the start level itself: with a start level of 10, level 9 is still too
  // early.
  SetGiftValueMet(GiftValueType::Spin, [] { return frame::Prefs::Instance().CurrentLevel() >= StartLevel(); });
  using Reminders = remote::NotificationsManager;
  // The condition opens one level sooner than the one for gifts: with a start level of 10 it holds
  // at level 9, since 9 + 1 reaches 10.
  Reminders::AddFeatureReminder({.IndexNotification = 0,
                                 .RequestCode = 0,
                                 .Day = 1,
                                 .TitleKey = "notification_title_1_0",
                                 .BodyKey = "notification_body_1_0",
                                 .NotificationType = Reminders::NotificationType::Simple,
                                 .OnlyNotPattern = true,
                                 .NameEvent = "notification_1_day_wheel_of_fortune"},
                                [] { return frame::Prefs::Instance().CurrentLevel() + 1 >= StartLevel(); });
}

}  // namespace morvane::economy
