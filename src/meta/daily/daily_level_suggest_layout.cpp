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
constexpr float kVisitorFeetUp = 150;
constexpr Vec2 kStageSize{640, 360};

}  // namespace

void DailyLevelSuggestDialog::Layout(ui::Window& window) {
  // Low enough that the bubble beside the visitor's head and the tallest hat stay below the top bar on the shortest
  // screen, and far enough in from the left that the visitor's arms stay on it.
  visitorsView = &window.Add<meta::VisitorsView>(
      {.name = "Visitor", .at = ui::Center(kVisitorIn, kVisitorFeetUp).Pivoted(0.5f, 0), .size = kStageSize}, 0.f,
      VisitorsView::kInWindowScale);
  window.Frame(
      {.title = "daily_suggest_title", .height = kDefaultHeight, .y = -110, .onClose = [this] { OnReject(); }});
  frame = window.frame;

  ordersView = &window.Add<OrderList>({.name = "Orders", .at = ui::Top(kListMiddle).Pivoted(0.5f, 0.5f)}, false);

  timerTextView = &ordersView->Timer();

  window.PrimaryButton({.text = "kitchen_cook", .onClick = [this] { OnClickCook(); }});
}

}  // namespace morvane::meta
