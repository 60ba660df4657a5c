#pragma once

#include <functional>

#include "economy/ads/rewarded_button_view.h"
#include "engine/core/action.h"
#include "engine/core/event.h"
#include "engine/core/geometry.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "meta/daily/daily_level_info.h"

namespace morvane::frame {
class Timer;
class TimerTextView;
}  // namespace morvane::frame

namespace morvane::presentation {
class CoinsButtonView;
}

namespace morvane::ui {
class Button;
}

namespace morvane::meta {

class KitchenController;
class OrderList;
class VisitorsView;

// The card that waits for the next order once this one is done and paid, with a button that may skip the wait, for
// coins or for a video.
class DailyLevelDelayView : public Component, public economy::IResultRewardedButton {
 public:
  static constexpr Vec2 kSize{340, 170};
  static constexpr Vec2 kSizeWithSkip{340, 250};

  // The skip was paid; true when by a video.
  using SkipAction = std::function<void(bool isRewarded)>;

  void ReInit(bool isActivity, SkipAction onSkipAction);
  frame::TimerTextView& Timer() const { return *timerTextView; }
  Tween Show();
  Tween Hide();

  // The video button's outcome.
  void Success() override;
  void Failure() override;

 private:
  void OnCreate() override;
  void ReInitSkipView();
  // Draws how the skip may be paid and shows that button; false when none shows.
  bool ActivateIfAvailable();
  void ResetView();
  // The answer of the window that asks before the coins go.
  void OnAgreeAnswer(bool agreed);

  Ref<frame::TimerTextView> timerTextView;
  Ref<ui::Button> skipButton;
  Ref<presentation::CoinsButtonView> coinsButton;
  Ref<economy::RewardedButtonView> videoButton;
  SkipAction _onSkipAction;
  Tween _sequence;
};

// The kitchen's daily order: the visitor who brought it, the list of pizzas with a countdown and the cook button,
// the reward when every pizza is filled, and the next visitor when the order ends.
class DailyLevelView : public Component {
 public:
  explicit DailyLevelView(KitchenController& kitchen) : _kitchen(kitchen) {}

  // Reads the order and lays the panel out at once. Nothing shows before the player has reached the orders.
  void ReInit();
  // The entrance of a new visitor, or the restart of an expired order; then `finishCallback`.
  void ShowAfterFinishStart(Action finishCallback, bool isStartSessionFromKitchen);
  // The reward of a full order whose gift was not granted yet; then `finishAction`.
  void ShowAddStars(Action finishAction);
  void ResetBlockRestart() { _isBlockRestart = false; }
  // The end of the order's time goes unheard while the kitchen's chain holds the restart back: an order that ran out
  // meanwhile is replaced once the chain is done, as it would have been at once.
  void RestartIfRunOut();
  void Stop() { _isStop = true; }
  void UpdateLanguage();
  void HideFinishScreen();

  const DailyLevelInfo& GetDailyLevelInfo() const { return _dailyLevelInfo; }
  meta::VisitorsView& VisitorsView() const { return *visitors; }
  // The order list, which the first order's tutorial lifts.
  OrderList& DailyLevelTasksView() const { return *orderList; }
  // Where in the kitchen's content the panel stands.
  float ContentX() const;
  // Closes the window that asks before coins are spent, when it is the one in front.
  static void CloseAgreeDialogIfNeed();

 private:
  void OnCreate() override;
  void OnDisable() override;

  void RestartTimer();
  void OnTimer(int64_t secondsLeft);
  void OnSkip(bool isRewarded);
  void GetReward(Action finishAction);
  Tween ShowDelayViewOrRestart();
  void CycleRestart(bool isSkip, bool forceShowVisitorFinishAnim);
  void Restart(Action finishCallback, bool isSkip, bool forceShowVisitorFinishAnim);
  void ShowAnimation(float atPosition, Action finishCallback);
  void ShowAtOnce();
  // After the first visitor has come in: the tutorial about orders, once; the chain goes on when it closes.
  void ShowFirstOrderTutorial(Action finishCallback);
  // Closes that tutorial when it is on top, as its order is going.
  static void HideTutorialIfRestart();
  Tween FlyPizzaBoxes(Vec2 to);

  KitchenController& _kitchen;
  Ref<meta::VisitorsView> visitors;
  Ref<OrderList> orderList;
  Ref<DailyLevelDelayView> delayView;
  Ref<Node> pizzaBoxes;

  Ref<frame::Timer> _timer;
  DailyLevelInfo _dailyLevelInfo;
  bool _isOpen = false;
  bool _isFirstStepVisitor = false;
  bool _isBlockRestart = true;
  bool _isStop = false;
  bool _isProcessingRestartAfterGetReward = false;
  Tween _visitorAnimSequence;
  Tween _dailyLevelTasksWindowAnimSequence;
  Tween _animationAfterRemunerationSequence;
  Tween _getRewardSequence;
};

}  // namespace morvane::meta
