#pragma once

#include <array>
#include <functional>

#include "engine/scene/component.h"
#include "engine/task/task.h"
#include "engine/tween/tween.h"
#include "engine/util/date_time.h"
#include "meta/daily/daily_level_info.h"

namespace morvane::frame {
class Timer;
class TimerTextView;
}  // namespace morvane::frame

namespace morvane::meta {

// The reminder on the game screen's kitchen button: now and then, while an order waits and has more than an hour
// left, its visitor looks out of the button with the order's countdown.
class ButtonVisitorsView : public Component {
 public:
  // An order has to have more than this left, in minutes, for a reminder.
  static constexpr int MinOrderAvailableTime = 60;
  static constexpr int MinutesInDay = 1440;

  void Initialize() { DisableAll(true); }
  // Hides the pictures, unless a reminder shows on an ordinary level.
  void DisableAll(bool isDailyLevel);
  // Starts the cycle of reminders for an ordinary level; `onChangeState` hears when one shows and hides.
  void ReInit(std::function<void(bool)> onChangeState);
  void CancelReminderAnim(bool isDailyLevel);
  // A daily level was started from the game screen.
  void DisableCurrentReminderVisitor() { _isActive = false; }
  bool IsActive() const { return _isActive; }

  // The order's time left, less its whole days beyond the first, must be over an hour.
  static bool HasEnoughTime(const DailyLevelInfo& order, DateTime now);

 private:
  void OnCreate() override;
  void OnDisable() override;

  Task<> ReminderCycle();
  Task<> ShowVisitorIfNeed();
  void ShowVisitor(const DailyLevelInfo& order);
  void HideVisitor();
  void RemoveTimer();

  std::array<Node*, DailyLevelInfo::kCountVisitors> visitors{};
  Ref<Node> visitorsCanvasGroup;
  Ref<frame::TimerTextView> timerTextView;

  TaskHandle _reminderCycle;
  std::function<void(bool)> _onChangeState;
  Ref<frame::Timer> _timer;
  DateTime _lastShowedDateTime;
  int _cooldown = 0;
  bool _isActive = false;
  Tween _fade;
};

}  // namespace morvane::meta
