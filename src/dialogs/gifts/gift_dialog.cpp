/*
 * Shows a gift window and, once it has closed, hands over to the box that reveals the gift. ReInit
 * stores the details of one opening and hooks the window's events: show start sends the report and
 * launches the balloons, close finish stops them and opens the box. The caller's callback runs
 * last, when the box is done and play has been marked active again.
 */
#include "dialogs/gifts/gift_dialog.h"

#include <array>

#include "analytics/reports/dialog_reports.h"
#include "dialogs/gifts/balls_view.h"
#include "dialogs/host/dialog_controller.h"
#include "economy/ads/banner_helper.h"
#include "economy/remuneration/remuneration_manager.h"
#include "frame/registry/manager_singletons.h"
#include "presentation/audio/audio_manager.h"
#include "puzzle/flow/game_controller.h"
#include "ui/text.h"

namespace morvane::dialogs {
namespace {

// By GiftType.
constexpr std::array<const char*, 2> kTitleKeys{"gift_return_title", "gift_welcome_title"};
// Indexed by GiftType, so both tables must keep its order: Notification is 0 and takes the return
// texts, WelcomeGift is 1.
constexpr std::array<const char*, 2> kBodyKeys{"gift_return_body", "gift_welcome_body"};

}  // namespace

void ShowGiftDialog(std::string giftsPlace, GiftDialog::GiftType giftType, std::function<void(bool)> callbackFinish,
                    std::string nameNotification) {
  Host().Open(&GiftDialog::ReInit, std::move(giftsPlace), giftType, std::move(callbackFinish),
              std::move(nameNotification));
}

void GiftDialog::ReInit(std::string giftsPlace, GiftType giftType, std::function<void(bool)> callbackFinish,
                        std::string nameNotification) {
  const auto type = static_cast<size_t>(giftType);
  ui::SetText(*titleText, kTitleKeys[type]);
  ui::SetText(*bodyText, kBodyKeys[type]);
  _giftsPlace = std::move(giftsPlace);
  _giftType = giftType;
  _callbackFinish = std::move(callbackFinish);
  _nameNotification = std::move(nameNotification);

  // Subscribed anew at each opening, because Dialog::Clear empties these events as the window
  // closes.
  EventShowStart.Subscribe(this, [this] {
    EventShowStartPanel();
    ballsView->Play();
  });
  EventCloseFinish.Subscribe(this, [this] { EventCloseFinishPanel(); });
  EventCloseFinish.Subscribe(this, [this] { ballsView->Stop(); });
}

void GiftDialog::Show() {
  presentation::AudioManager::Play(presentation::SoundType::RouletteStopJackpot);
  Dialog::Show();
}

void GiftDialog::EventShowStartPanel() {
  if (_giftType == GiftType::Notification) {
    analytics::ReturnGiftShowDialog::Send("show", _nameNotification);
  } else {
    analytics::WelcomeGiftDialogShowReportEvent::Send();
  }
}

void GiftDialog::EventCloseFinishPanel() {
  analytics::ReturnGiftShowDialog::Send("close", _nameNotification);
  auto* game = frame::Services().Find<puzzle::GameController>();
  // The banner returns when no other window is open and a game is in play. This window does not
  // count itself, since it left the host's stack before its close finish.
  if (economy::BannerHelper* banner = economy::Banner();
      banner && !Host().ActivityDialog() && game && game->GameStateProcess().GameActivity()) {
    banner->ShowBanner(economy::BannerPlacement::BannerOnGameScreen, false);
  }
  const Node& gift = *giftImage;
  const Rect rect = gift.WorldRect();
  economy::Remuneration().Show(
      economy::BoxSkeletonType::YellowGift, _giftsPlace,
      [finish = std::exchange(_callbackFinish, nullptr)] {
        // The game is looked up again and not captured, as it may have gone while the box was
        // showing.
        if (auto* game = frame::Services().Find<puzzle::GameController>()) {
          game->GameStateProcess().SetGameActivity(true);
        }
        Call(finish, true);
      },
      economy::BoxOrigin{.position = gift.WorldPosition(), .width = rect.max.x - rect.min.x});
}

}  // namespace morvane::dialogs
