#pragma once

#include <array>
#include <optional>

#include "dialogs/final/final_panels.h"
#include "dialogs/host/dialog.h"
#include "economy/ads/rewarded_button_view.h"
#include "meta/daily/daily_level_info.h"
#include "remote/documents/daily_order_documents.h"

namespace morvane {
class Image;
class Label;
}  // namespace morvane

namespace morvane::frame {
class Timer;
class TimerTextView;
}  // namespace morvane::frame

namespace morvane::ui {
class Button;
}

namespace morvane::presentation {
class CoinsButtonView;
}

namespace morvane::meta {

class EmptyStarCurrencyView;
class OrderList;
class VisitorsView;

// What a won daily level did for the order: its stars, the pizza that they filled or a title saying they were not
// enough, the visitor's reaction and the time left. Its button goes on to the next daily level while a pizza is
// open, and otherwise back to the kitchen. While no pizza was filled, a star more may be had for coins or a video.
class FinalDailyLevelDialog : public dialogs::Dialog, public economy::IResultRewardedButton {
 public:
  // Books the stars of a won daily level onto the stored order, and gives them. `isNewOrder` says that reading the
  // order made a new one, whose visitor the kitchen then shows without the entrance.
  static void MarkCompletedDailyLevel(bool isNewOrder, int& starsCount);
  static bool IsSkipNextVisitorHello() { return _isSkipNextVisitorHello; }

  // `info` is the order as it was read before the booking.
  void ReInit(DailyLevelInfo info, int starsCount, Action toKitchenAction, Action continueOrderAction);

  // The add-star video's outcome.
  void Success() override;
  void Failure() override;

 private:
  static constexpr float kPreShowStarsDelay = 0.5f;
  static constexpr float kDefaultHeight = 716;
  static constexpr int kMinCountStartChangeHeight = 3;

  void Layout(ui::Window& window) override;
  void Initialized() override;
  // The bottom banner goes while the result shows, and is asked for again when it closes.
  bool IsHideBannerAd() const override { return true; }
  void Show() override;
  void Clear() override;

  void RestartTimer();
  void ShowProgressAnimations(float prePause, Action finish = {});
  // The strip under the window, when a feature gives one and it has something to show this time.
  void ShowBottomPanels();
  // The add-star button, drawn by the weights of the remote settings; the last drawn kind stays while it can be paid.
  void ShowButtons();
  bool ActivateAddStarButtonIfNeed();
  bool ActivateButton(const remote::SkipTimeButtonVariantParams& variant);
  void AddStar(bool isRewarded);
  // The answer of the window that asks before the coins go.
  void OnAgreeAnswer(bool agreed);
  void HideAddStarButtons();
  void OnTimerFinished();
  void ApplyGiftIfNeed();
  void OnClickNext();
  void OnClickClose();
  void UpdateTitleText();
  void UpdateDialogSize();
  // Keeps the frame's foot above the strip when one shows: the frame shrinks about its top edge.
  void FitAboveStrip(bool isStrip);

  static inline bool _isSkipNextVisitorHello = false;

  Ref<Node> frame;
  Ref<Label> titleText;
  Ref<meta::VisitorsView> visitors;
  Ref<OrderList> ordersView;
  std::array<Image*, DailyLevelInfo::kMaxStars> stars{};
  // Where a bought star flies to.
  std::array<EmptyStarCurrencyView*, DailyLevelInfo::kMaxStars> emptyStars{};
  Ref<Node> timerGroup;
  Ref<frame::TimerTextView> timerTextView;
  Ref<ui::Button> nextButton;
  Ref<ui::Button> addStarButton;
  Ref<presentation::CoinsButtonView> addStarButtonCoins;
  Ref<economy::RewardedButtonView> addStarButtonRewarded;
  std::optional<remote::SkipTimeButtonVariantParams> _lastVariant;
  bool _isBlockedNext = false;

  // The strip under the window (an offer banner or an advertisement); absent without panels.
  Ref<Node> bottomSlot;
  dialogs::FinalPanels _bottomPanels;

  Ref<frame::Timer> _timer;
  DailyLevelInfo _dailyLevelInfo;
  Action _toKitchenAction;
  Action _continueOrderAction;
  Action _nextAction;
  int _pizzaIndex = -1;
  int _starsCount = 0;
  Tween _showSequence;
  Tween _reaction;
};

void ShowFinalDailyLevelDialog(DailyLevelInfo info, int starsCount, Action toKitchenAction, Action continueOrderAction);

}  // namespace morvane::meta
