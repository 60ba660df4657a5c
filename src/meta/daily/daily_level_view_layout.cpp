#include "engine/gfx/image.h"
#include "engine/text/label.h"
#include "frame/timers/timer_text_view.h"
#include "meta/daily/daily_level_view.h"
#include "meta/daily/order_views.h"
#include "meta/kitchen/visitors_view.h"
#include "presentation/widgets/coins_button_view.h"
#include "ui/box.h"
#include "ui/button.h"

namespace morvane::meta {
namespace {

// From the middle of the panel, whose bottom stands on the counter. The visitor stands to the left of the order card
// and clear of it, each whole on the narrowest screen.
constexpr float kOrderX = 128;
constexpr float kVisitorX = -184;
constexpr float kOrderBottom = 30;
constexpr Vec2 kBoxesSize{150, 120};
// The visitors stand behind the counter, which hides them from the waist down.
constexpr float kVisitorsSink = 70;

const Placement kSkipAt = ui::Bottom(48);
constexpr Vec2 kSkipSize{210, 64};

constexpr TextStyle kDelayTitleStyle{.size = 24, .color = ui::Ink, .lineHeight = 1.05f};
constexpr TextStyle kDelayTimerStyle = ui::Outlined(ui::Tomato.lip, 34);

}  // namespace

void DailyLevelDelayView::OnCreate() {
  ui::Box card = ui::Box(this).Card({.name = "Card", .at = ui::Fill()});
  card.Label({.name = "Title",
              .text = "kitchen_next_visitor",
              .style = kDelayTitleStyle,
              .at = ui::Top(52),
              .size = {300, 70}});
  ui::Box pill = card.Pill({.name = "TimerPill", .sprite = "ui/pill_dark", .at = ui::Top(122), .size = {210, 56}});
  pill.Image({.name = "Clock", .sprite = "kitchen/icon_timer", .at = ui::Left(30), .size = {30, 30}});
  Label& timer = pill.Label({.name = "Timer", .style = kDelayTimerStyle, .at = ui::Center(16, 0), .size = {150, 50}});
  timerTextView = &timer.GetNode().Add<frame::TimerTextView>(
      frame::TimerTextView::TimerViewType::OnlyHoursMinutesSecondsHideHourIfZeroHour);
  skipButton = &card.Button({.name = "SkipCoins", .tone = ui::Cheese, .at = kSkipAt, .size = kSkipSize});
  coinsButton = &skipButton->GetNode().Add<presentation::CoinsButtonView>(*skipButton);
  videoButton = &card.Add<economy::RewardedButtonView>({.name = "SkipVideo", .at = kSkipAt, .size = kSkipSize},
                                                       ui::Text("kitchen_skip_by_video"));
  // The card stands in the kitchen's scroller; a press on its buttons holds the kitchen still.
  skipButton->holdsPress = true;
  videoButton->Button().holdsPress = true;
}

void DailyLevelView::OnCreate() {
  ui::Box panel(this);
  visitors = &panel.Add<meta::VisitorsView>({.name = "Visitors", .at = ui::Fill()}, kVisitorsSink, 1.f, kVisitorX);
  orderList = &panel.Add<OrderList>({.name = "Order", .at = ui::Bottom(kOrderBottom, kOrderX).Pivoted(0.5f, 0)}, true);
  delayView = &panel.Add<DailyLevelDelayView>({.name = "NextVisitor",
                                               .at = ui::Bottom(kOrderBottom + 55, kOrderX).Pivoted(0.5f, 0),
                                               .size = DailyLevelDelayView::kSize});
  pizzaBoxes =
      &panel
           .Image(
               {.name = "PizzaBoxes", .sprite = "kitchen/pizza_boxes", .at = ui::Bottom(60, -10), .size = kBoxesSize})
           .GetNode();
  pizzaBoxes->SetActive(false);
  // What the visitor says stands in front of the order card, which would otherwise hide its end on a narrow screen.
  visitors->DialogVisitorView().GetNode().SetParent(GetNode(), Keep::LocalPlace);
}

}  // namespace morvane::meta
