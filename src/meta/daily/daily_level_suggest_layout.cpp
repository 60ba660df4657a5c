#include "engine/gfx/image.h"
#include "frame/timers/timer_text_view.h"
#include "meta/daily/daily_level_suggest_dialog.h"
#include "meta/daily/order_views.h"
#include "meta/kitchen/visitors_view.h"
#include "ui/window.h"

namespace morvane::meta {
namespace {

// The order, of one to four pizzas, stands in the middle of the room above the button.
constexpr float kListMiddle = 148;
constexpr float kVisitorIn = 64;

}  // namespace

void DailyLevelSuggestDialog::Layout(ui::Window& window) {
  // Low enough that the bubble beside the visitor's head and the tallest hat stay on a phone's screen, and far enough
  // in from the left that the visitor's arms do too.
  visitorsView =
      &window.Add<meta::VisitorsView>({.name = "Visitor", .at = ui::Center(kVisitorIn, 305), .size = {640, 360}});
  window.Frame(
      {.title = "daily_suggest_title", .height = kDefaultHeight, .y = -110, .onClose = [this] { OnReject(); }});
  frame = window.frame;

  ordersView = &window.Add<OrderList>({.name = "Orders", .at = ui::Top(kListMiddle).Pivoted(0.5f, 0.5f)}, false);

  timerTextView = &ordersView->Timer();

  window.PrimaryButton({.text = "kitchen_cook", .onClick = [this] { OnClickCook(); }});
}

}  // namespace morvane::meta
