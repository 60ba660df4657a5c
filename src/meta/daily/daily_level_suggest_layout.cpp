#include "engine/gfx/image.h"
#include "frame/timers/timer_text_view.h"
#include "meta/daily/daily_level_suggest_dialog.h"
#include "meta/daily/order_views.h"
#include "meta/kitchen/visitors_view.h"
#include "ui/window.h"

namespace morvane::meta {
namespace {

constexpr TextStyle kTimerStyle{.size = 24, .color = ui::MutedInk, .align = Align::Left, .wrap = false};

}  // namespace

void DailyLevelSuggestDialog::Layout(ui::Window& window) {
  visitorsView = &window.Add<meta::VisitorsView>({.name = "Visitor", .at = ui::Center(60, 400), .size = {640, 360}});
  window.Frame(
      {.title = "daily_suggest_title", .height = kDefaultHeight, .y = -110, .onClose = [this] { OnReject(); }});
  frame = window.frame;

  ordersView = &window.Add<OrderList>({.name = "Orders", .at = ui::Top(40).Pivoted(0.5f, 1)}, false);

  ui::Box timer = window.Group({.name = "TimerRow", .at = ui::Bottom(150), .size = {300, 44}});
  timer.Image({.name = "Clock", .sprite = "kitchen/icon_timer", .at = ui::Left(30), .size = {32, 32}});
  Label& timerText = timer.Label({.name = "Timer", .style = kTimerStyle, .at = ui::Left(160), .size = {220, 44}});
  timerTextView = &timerText.GetNode().Add<frame::TimerTextView>(
      frame::TimerTextView::TimerViewType::OnlyHoursMinutesSecondsHideHourIfZeroHour);

  window.PrimaryButton({.text = "kitchen_cook", .onClick = [this] { OnClickCook(); }});
}

}  // namespace morvane::meta
