#pragma once

#include <functional>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/task/task.h"
#include "engine/util/date_time.h"
#include "frame/startup/async_steps.h"

namespace morvane::meta {
class TimerView;
}

namespace morvane::economy {

// The sale: when one may start, which step of the price ladder it offers, how long it runs and how long the next one
// waits; and the countdown that the kitchen's timer under the coins and the offer's window show.
class PromoController : public Component, public frame::IAsyncAwake {
 public:
  static constexpr int kLastShareStep = 6;

  // The step that the next sale offers: after a purchase, the one above the dearest ever bought; every second sale in a
  // row without a purchase, one cheaper.
  struct Ladder {
    int shareCurrentStep = 0;
    int countNotBuyAction = 0;
    bool isBuy = false;
    int maxPaymentIndex = -1;
  };
  static Ladder NextLadder(Ladder ladder);

  DateTime CurrentDateTime() const;
  static bool IsEnoughCoins();
  bool IsStartPromoAvailable() const;
  void MainStartPromo();
  // Whether a sale runs now. Reading it restarts the countdown of a running sale and ends one whose time is up.
  bool PromoActivity();
  void FirstBuySuccess();
  void StateDefault() { FirstBuySuccess(); }
  void InitPromo();

  Task<> AwakeCall(frame::BreakerHelper& breakerHelper) override;

  // Gets the seconds left at once, then at every tick; -1 when the countdown ends.
  void SetViewMethod(Owner owner, std::function<void(int)> view);
  void SetTimerView(meta::TimerView& view);
  void RemoveTimerView(meta::TimerView& view);

  int Seconds() const { return _seconds; }
  Event<int> UpdateTime;

  // Added to the clock of every decision, for trying the sale out.
  int minutes = 0;

 private:
  void OnPause(bool paused) override;
  void StartTimer(DateTime finish);
  Task<> Countdown(DateTime finish);
  void Publish();

  std::vector<Ref<meta::TimerView>> timerViewsList;
  bool _isFirstInit = false;
  int _seconds = 0;
  TaskHandle _timer;
};

// The main scene's, or null before it exists.
PromoController* Promo();

}  // namespace morvane::economy
