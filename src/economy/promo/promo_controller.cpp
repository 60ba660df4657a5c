/*
 * Runs the timed sale on two sets of state: the start time, running flag and ladder fields saved
 * in Prefs, and the countdown held in _seconds and _timer. MainStartPromo saves a new sale and
 * starts the countdown; PromoActivity later checks the saved start against the clock and either
 * restarts the countdown or clears the flag. The countdown itself leaves the flag set when it runs
 * out, and a set flag blocks the next sale until PromoActivity or FirstBuySuccess clears it.
 */
#include "economy/promo/promo_controller.h"

#include <algorithm>

#include "engine/task/waits.h"
#include "engine/util/clock.h"
#include "frame/registry/manager_singletons.h"
#include "frame/storage/game_settings.h"
#include "frame/storage/prefs.h"
#include "meta/kitchen/timer_view.h"
#include "puzzle/flow/game_controller.h"
#include "puzzle/state/level_state.h"
#include "remote/config/remote_configs_manager.h"

namespace morvane::economy {
namespace {

using frame::Prefs;

constexpr float kTickSeconds = 0.5f;

// A promo lasts, and waits, at most a year: the minutes, and the seconds made of them, then stay well within an int.
constexpr int kMaxMinutes = 525'600;

// The clamp works on the double, because casting a value that an int cannot hold is undefined. The
// cast drops the fraction, so 0.9 seconds left counts as 0.
int SecondsUntil(DateTime now, DateTime finish) {
  const double seconds = (finish - now).TotalSeconds();
  return static_cast<int>(std::clamp(seconds, -double{kMaxMinutes} * 60, double{kMaxMinutes} * 60));
}

int Duration() { return std::clamp(remote::Config().MvPromoDuration.Value(), 0, kMaxMinutes); }
int CoolDown() { return std::clamp(remote::Config().MvPromoCoolDown.Value(), 0, kMaxMinutes); }

}  // namespace

PromoController* Promo() { return frame::Services().Find<PromoController>(); }

// With maxPaymentIndex 2, a purchase gives step 3 and a count of 0. Without one, the count goes
// from 0 to 1 and the step stays; the next sale brings it to 2, which resets it and lowers the
// step to 2. Step 0 goes no lower.
PromoController::Ladder PromoController::NextLadder(Ladder ladder) {
  ladder.countNotBuyAction += 1;
  if (ladder.isBuy) {
    ladder.isBuy = false;
    ladder.shareCurrentStep = std::min(ladder.maxPaymentIndex + 1, kLastShareStep);
    ladder.countNotBuyAction = 0;
  }
  if (ladder.countNotBuyAction == 2) {
    ladder.countNotBuyAction = 0;
    if (ladder.shareCurrentStep - 1 >= 0) ladder.shareCurrentStep -= 1;
  }
  return ladder;
}

DateTime PromoController::CurrentDateTime() const { return Clock::Now().AddMinutes(minutes); }

bool PromoController::IsEnoughCoins() {
  return frame::GameSettings::Instance().LocaleData.CoinsData.Amount() >= remote::Config().MvMaxCoinsForSale.Value();
}

bool PromoController::IsStartPromoAvailable() const {
  const Prefs& prefs = Prefs::Instance();
  if (prefs.PromoActivity() || IsEnoughCoins()) return false;
  auto* game = frame::Services().Find<puzzle::GameController>();
  const int level = game ? game->LevelState().CurrentSelectedLevel : prefs.CurrentLevel();
  if (level < remote::Config().MvFirstPromoLvl.Value()) return false;
  // Both spans count from the last sale's start: a duration of 60 and a cool-down of 120 allow the
  // next sale once more than 180 minutes have passed.
  const int wait = Duration() + CoolDown();
  return prefs.CurrentDateTimeStarPromo().AddMinutes(wait) < CurrentDateTime();
}

void PromoController::MainStartPromo() {
  if (!IsStartPromoAvailable()) return;
  Prefs& prefs = Prefs::Instance();
  const Ladder next = NextLadder({.shareCurrentStep = prefs.ShareCurrentStep(),
                                  .countNotBuyAction = prefs.CountNotBuyAction(),
                                  .isBuy = prefs.IsBuy(),
                                  .maxPaymentIndex = prefs.MaxPaymentIndex()});
  // isBuy is written back cleared, so that one purchase moves the ladder up only once.
  prefs.SetCountNotBuyAction(next.countNotBuyAction);
  prefs.SetIsBuy(next.isBuy);
  prefs.SetShareCurrentStep(next.shareCurrentStep);
  const DateTime start = CurrentDateTime();
  prefs.SetCurrentDateTimeStarPromo(start);
  prefs.SetPromoActivity(true);
  StartTimer(start.AddMinutes(Duration()));
}

bool PromoController::PromoActivity() {
  Prefs& prefs = Prefs::Instance();
  if (!prefs.PromoActivity()) return false;
  const DateTime start = prefs.CurrentDateTimeStarPromo();
  const DateTime finish = start.AddMinutes(Duration());
  const DateTime now = CurrentDateTime();
  // The lower bound ends the sale if the clock now stands before its saved start.
  if (start <= now && now < finish) {
    StartTimer(finish);
    return true;
  }
  // A countdown still in its loop sees the 0 after its current wait, leaves the loop and hides the
  // views.
  _seconds = 0;
  prefs.SetPromoActivity(false);
  return false;
}

void PromoController::FirstBuySuccess() {
  Prefs& prefs = Prefs::Instance();
  // Moving the start to now makes the whole wait, duration and cool-down, run again from this
  // moment.
  prefs.SetCurrentDateTimeStarPromo(CurrentDateTime());
  prefs.SetPromoActivity(false);
  _seconds = 0;
}

void PromoController::InitPromo() {
  _isFirstInit = true;
  // The result is not needed: the call restarts the countdown or clears the flag of a sale that
  // ended meanwhile.
  if (Prefs::Instance().PromoActivity()) PromoActivity();
}

Task<> PromoController::AwakeCall(frame::BreakerHelper& breakerHelper) {
  InitPromo();
  co_await breakerHelper.Await();
}

void PromoController::OnPause(bool paused) {
  if (!paused && _isFirstInit) InitPromo();
}

void PromoController::StartTimer(DateTime finish) {
  // Read before the cancel, which stops the old countdown short of its closing steps. If one was
  // running, a new one must start even with no time left, to hide the views.
  const bool running = _timer.IsRunning();
  _timer.Cancel();
  _seconds = SecondsUntil(CurrentDateTime(), finish);
  if (!running && _seconds < 1) return;
  UpdateTime.Raise(_seconds);
  _timer = Spawn(this, Countdown(finish));
}

Task<> PromoController::Countdown(DateTime finish) {
  const int max = Duration() * 60;
  for (const Ref<meta::TimerView>& view : timerViewsList) {
    if (view) view->Activate();
  }
  if (_seconds >= 0) {
    Publish();
    co_await Delay(kTickSeconds);
    while (_seconds != 0) {
      const int left = SecondsUntil(CurrentDateTime(), finish);
      // More time left than a whole sale means that the clock went back, and it ends the countdown
      // just as a passed finish does.
      _seconds = left < 0 || left > max ? 0 : left;
      Publish();
      co_await Delay(kTickSeconds);
    }
  }
  _seconds = -1;
  UpdateTime.Raise(-1);
  for (const Ref<meta::TimerView>& view : timerViewsList) {
    if (view) view->Deactivate();
  }
}

void PromoController::Publish() {
  UpdateTime.Raise(_seconds);
  for (const Ref<meta::TimerView>& view : timerViewsList) {
    if (view) view->SetTime(_seconds);
  }
}

void PromoController::SetViewMethod(Owner owner, std::function<void(int)> view) {
  if (!view) return;
  // Called before the subscription, while the function has not yet been moved away. Without a sale
  // it gets 0 or -1.
  view(_seconds);
  UpdateTime.Subscribe(owner, std::move(view));
}

void PromoController::SetTimerView(meta::TimerView& view) {
  // Adding first keeps the list from being empty when its front is read below.
  timerViewsList.emplace_back(&view);
  std::erase_if(timerViewsList, [](const Ref<meta::TimerView>& kept) { return !kept; });
  // A view that comes while a sale counts down shows it at once, even when it is the first to come.
  if (_timer.IsRunning() || timerViewsList.front()->IsActivate()) {
    view.Activate();
    if (_seconds >= 0) view.SetTime(_seconds);
  }
}

void PromoController::RemoveTimerView(meta::TimerView& view) {
  std::erase_if(timerViewsList, [&view](const Ref<meta::TimerView>& kept) { return !kept || kept.Get() == &view; });
}

}  // namespace morvane::economy
