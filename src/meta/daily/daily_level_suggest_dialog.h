#pragma once

#include "dialogs/host/dialog.h"
#include "meta/daily/daily_level_info.h"

namespace morvane::frame {
class Timer;
class TimerTextView;
}  // namespace morvane::frame

namespace morvane::meta {

class OrderList;
class VisitorsView;

// Offers the current order between ordinary levels: its visitor says hello over the list of pizzas and the time
// left. Cook starts a daily level at once; the cross puts the offer off for a while.
class DailyLevelSuggestDialog : public dialogs::Dialog {
 public:
  void ReInit();
  void OnClickCook();
  void OnReject();

 private:
  static constexpr float kDefaultHeight = 530;
  static constexpr int kMinCountStartChangeHeight = 3;

  void Layout(ui::Window& window) override;
  void Show() override;

  void StartDailyLevel();
  void OnCloseFinish();
  void RestartTimer();
  void UpdateDialogSize();

  Ref<Node> frame;
  Ref<meta::VisitorsView> visitorsView;
  Ref<OrderList> ordersView;
  Ref<frame::TimerTextView> timerTextView;

  DailyLevelInfo _dailyLevelInfo;
  Ref<frame::Timer> _timer;
  bool _isBlockedCook = false;
};

void ShowDailyLevelSuggestDialog();

}  // namespace morvane::meta
