/*
 * Shows and hides the order's visitor from one long-running task. ReInit spawns ReminderCycle,
 * which waits for its time, looks for an order worth showing, waits for a quiet moment in play and
 * then shows the visitor. The shared flag is _isActive: ShowVisitor sets it and HideVisitor clears
 * it, and while it is set ReInit starts no second cycle. The countdown's callback can also end a
 * reminder, once less than an hour is left.
 */
#include "meta/kitchen/button_visitors_view.h"

#include <cmath>

#include "dialogs/host/dialog_controller.h"
#include "engine/task/waits.h"
#include "engine/tween/tweens.h"
#include "engine/util/clock.h"
#include "frame/registry/manager_singletons.h"
#include "frame/storage/game_settings.h"
#include "frame/storage/prefs.h"
#include "frame/timers/timer_controller.h"
#include "frame/timers/timer_text_view.h"
#include "meta/daily/daily_level_data.h"
#include "puzzle/flow/game_controller.h"
#include "remote/config/remote_configs_manager.h"

namespace morvane::meta {
namespace {

constexpr std::string_view kVisitorTutorial = "KitchenVisitorGameScreenButton";
constexpr float kShowSeconds = 0.7f;
constexpr float kHideSeconds = 0.5f;

// The stored order comes first; one that is empty or fails to parse falls through to generating,
// which happens only while daily levels are open.
std::optional<DailyLevelInfo> CurrentOrder() {
  const std::string stored = frame::GameSettings::Instance().LocaleDataBase.DailyLevelData.Value();
  if (!stored.empty()) {
    if (auto order = DailyLevelInfo::Parse(stored)) return order;
  }
  if (!DailyLevelData::IsOpen()) return std::nullopt;
  return DailyLevelData::Instance().GenerateTasksIfNeed();
}

bool IsPlayUndisturbed() {
  const dialogs::DialogController& host = dialogs::Host();
  return !host.IsProcessing() && !host.ActivityDialog() &&
         frame::Services().GameController().GameStateProcess().GameActivity();
}

}  // namespace

bool ButtonVisitorsView::HasEnoughTime(const DailyLevelInfo& order, DateTime now) {
  const TimeSpan span = order.FinishDateTime - now;
  // Halves go to the even number, as nearbyint does in the default rounding mode.
  const double days = std::nearbyint(span.TotalDays());
  const double minutes = span.TotalMinutes() - (days > 1 ? days * MinutesInDay : 0);
  return minutes > MinOrderAvailableTime;
}

// Stops the fade before clearing the alpha, or a running one would bring the pictures back. The
// flag, the countdown and the cycle are left as they are.
void ButtonVisitorsView::DisableAll(bool isDailyLevel) {
  if (_isActive && !isDailyLevel) return;
  _fade.Kill();
  visitorsCanvasGroup->SetAlpha(0);
  for (Node* visitor : visitors) visitor->SetActive(false);
}

void ButtonVisitorsView::ReInit(std::function<void(bool)> onChangeState) {
  _onChangeState = std::move(onChangeState);
  _cooldown = remote::Config().MvDailyOrderReminderCooldownSec.Value();
  if (!frame::Prefs::Instance().IsActivityTutorialDialog(kVisitorTutorial) && !_isActive) {
    _reminderCycle = Spawn(this, ReminderCycle());
  }
}

// A cycle cancelled while its visitor is out never reaches HideVisitor, so on an ordinary level a
// showing reminder keeps its cycle.
void ButtonVisitorsView::CancelReminderAnim(bool isDailyLevel) {
  if (_isActive && !isDailyLevel) return;
  _reminderCycle.Cancel();
}

Task<> ButtonVisitorsView::ReminderCycle() {
  // Cancelling the handle ends this at its next wait; every wait lasts at least one frame.
  while (true) {
    // With no cooldown a reminder is not hidden by the cycle, which rests here until something
    // else clears _isActive.
    co_await Until([this] { return !(_isActive && _cooldown <= 0); });
    co_await Until([this] { return Clock::Now() >= _lastShowedDateTime; });
    co_await ShowVisitorIfNeed();
    co_await NextFrame();
  }
}

Task<> ButtonVisitorsView::ShowVisitorIfNeed() {
  const std::optional<DailyLevelInfo> order = CurrentOrder();
  // Leaving early keeps _lastShowedDateTime as it was, so the cycle soon asks again rather than
  // sitting out a cooldown.
  if (!order || order->IsSuccessComplete()) co_return;
  const int showSeconds = remote::Config().MvDailyOrderReminderShowSec.Value();
  if (showSeconds <= 0 || !HasEnoughTime(*order, Clock::Now())) co_return;
  co_await Until(IsPlayUndisturbed);
  ShowVisitor(*order);
  if (_cooldown <= 0) co_return;
  // Holds the earliest time of the next reminder, despite its name. With a cooldown of 60 and 5
  // seconds of showing, the next may come 65 seconds from now, 60 after this one hides.
  _lastShowedDateTime = Clock::Now().AddSeconds(_cooldown + showSeconds);
  co_await Delay(static_cast<float>(showSeconds));
  HideVisitor();
}

void ButtonVisitorsView::ShowVisitor(const DailyLevelInfo& order) {
  _isActive = true;
  if (_onChangeState) _onChangeState(true);
  RemoveTimer();
  _timer = frame::TimerController::Instance().PlayTimer(this, DailyLevelInfo::kTimerKey, order.FinishDateTime,
                                                        [this](int64_t left) {
                                                          timerTextView->UpdateTimer(left);
                                                          if (left < frame::kSecondsInHour) {
                                                            HideVisitor();
                                                            RemoveTimer();
                                                          }
                                                        });
  // An index outside the pictures shows none of them, but the countdown still runs.
  if (order.IndexVisitor >= 0 && order.IndexVisitor < static_cast<int>(visitors.size())) {
    visitors[order.IndexVisitor]->SetActive(true);
  }
  _fade.Kill();
  _fade = tween::Fade(*visitorsCanvasGroup, 1, kShowSeconds);
}

void ButtonVisitorsView::HideVisitor() {
  // The countdown may drop under an hour after the cycle has already hidden the visitor; this
  // keeps the listener from hearing of it twice.
  if (!_isActive) return;
  _isActive = false;
  if (_onChangeState) _onChangeState(false);
  _fade.Kill();
  _fade = tween::Fade(*visitorsCanvasGroup, 0, kHideSeconds);
}

void ButtonVisitorsView::RemoveTimer() {
  // The order's countdown is shared with the windows of the game screen: only stop listening to it.
  if (_timer) _timer->RemoveCallbacks(this);
  _timer = nullptr;
}

void ButtonVisitorsView::OnDisable() {
  // Clears the flag directly, without a fade or a call to _onChangeState, so that a later ReInit
  // can start a new cycle.
  RemoveTimer();
  _reminderCycle.Cancel();
  _isActive = false;
}

}  // namespace morvane::meta
