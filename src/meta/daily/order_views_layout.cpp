/*
 * Builds the order card and its rows, and sizes the card to the order. OrderList::OnCreate makes
 * the fixed parts once, while ReInit replaces the rows for each new order. A row reads its own
 * width in OrderView::OnCreate, so it must be added with its size. The card's height and the
 * places of its parts are worked out from the same constants, and have to change together.
 */
#include "engine/gfx/image.h"
#include "engine/text/label.h"
#include "frame/timers/timer_text_view.h"
#include "meta/daily/order_views.h"
#include "meta/kitchen/punch_button.h"
#include "ui/box.h"

namespace morvane::meta {
namespace {

constexpr float kCardWidth = 380;
// Room at the right end of a row for the tick of a filled pizza.
constexpr float kTickRoom = 30;
constexpr float kPadding = 22;
constexpr float kTopPadding = 26;
constexpr float kTimerHeight = 40;
constexpr float kCookHeight = 76;
constexpr float kBottomPadding = 24;
constexpr float kStarGap = 2;

// A dish keeps to one line beside its stars, shrinking as any label does for the longest names.
constexpr TextStyle kDishStyle{.size = 24, .color = ui::Ink, .align = Align::Left, .wrap = false};
constexpr TextStyle kTimerStyle{.size = 22, .color = ui::MutedInk, .align = Align::Left, .wrap = false};

float StarsWidth() { return DailyLevelInfo::kMaxStars * (OrderView::StarSize + kStarGap) + kTickRoom; }

}  // namespace

void OrderView::OnCreate() {
  ui::Box row(this);
  const float starsLeft = GetNode().Width() / 2 - StarsWidth();
  // Placed by its middle, so the name starts at the row's left end and stops 8 short of the stars'
  // room. Were 126 kept out of a row of 336, the name would be 202 wide about 101.
  bodyText = &row.Label({.name = "Dish",
                         .style = kDishStyle,
                         .at = ui::Left((starsLeft + GetNode().Width() / 2) / 2 - 4),
                         .size = {GetNode().Width() - StarsWidth() - 8, kHeight}});
  crossedOut =
      &row.Image(
              {.name = "CrossedOut", .sprite = "kitchen/strike", .at = ui::Left(0).Pivoted(0, 0.5f), .size = {100, 10}})
           .GetNode();
  // Runs from the right end leftwards but fills the arrays from the back, so index 0 is the
  // leftmost star. The first pass sets its star's middle 44 from the right end, the next 76.
  for (int i = 0; i < DailyLevelInfo::kMaxStars; ++i) {
    const float x = -(static_cast<float>(i) + 0.5f) * (StarSize + kStarGap) + 2 - kTickRoom;
    const Placement at = ui::Right(-x);
    starBackgrounds[DailyLevelInfo::kMaxStars - 1 - i] =
        &row.Image({.name = "StarEmpty", .sprite = "ui/star_empty", .at = at, .size = Vec2(StarSize)});
    stars[DailyLevelInfo::kMaxStars - 1 - i] =
        &row.Image({.name = "Star", .sprite = "ui/star", .at = at, .size = Vec2(StarSize)});
  }
  // Its middle is 13 from the right end, so it reaches 27 inwards, just short of the nearest
  // star's edge at 29.
  success =
      &row.Image({.name = "Done", .sprite = "kitchen/tick", .at = ui::Right(kTickRoom / 2 - 2), .size = {28, 28}});
}

void OrderList::OnCreate() {
  ui::Box box(this);
  card = &box.Card({.name = "Card", .at = ui::Fill()}).GetNode();
  rows = &ui::Box(*card).Group({.name = "Rows", .at = ui::Fill()}).GetNode();
  ui::Box timerRow =
      ui::Box(*card).Group({.name = "TimerRow", .at = ui::Bottom(0), .size = {kCardWidth, kTimerHeight}});
  timerRow.Image({.name = "Clock", .sprite = "kitchen/icon_timer", .at = ui::Left(kPadding + 14), .size = {28, 28}});
  Label& timerText = timerRow.Label(
      {.name = "Timer", .style = kTimerStyle, .at = ui::Left(kPadding + 40 + 100), .size = {200, kTimerHeight}});
  timerTextView = &timerText.GetNode().Add<frame::TimerTextView>(
      frame::TimerTextView::TimerViewType::OnlyHoursMinutesSecondsHideHourIfZeroHour);
  if (_hasCookButton) {
    cookButton = &ui::Box(*card).Button({.name = "Cook",
                                         .text = "kitchen_cook",
                                         .tone = ui::Cheese,
                                         .at = ui::Bottom(kBottomPadding + kCookHeight / 2 - 6),
                                         .size = {210, kCookHeight - 8},
                                         .onClick = [this] { OnClickCook(); }});
    cookButton->GetNode().Add<PunchCookButton>();
    // In the kitchen the card stands in the scroller, which a press on Cook must not drag.
    cookButton->holdsPress = true;
  }
}

void OrderList::ReInit(bool isActivity, const DailyLevelInfo& info) {
  _isActivity = isActivity;
  _sequence.Kill();
  // The list holds plain pointers to the rows, so it is emptied together with them.
  rows->DestroyChildren();
  _orderViews.clear();

  const int count = static_cast<int>(info.Elements.size());
  const float rowsHeight = OrderView::kHeight * static_cast<float>(count);
  // Everything under the rows. Three pizzas give a card of 26 + 138 + 140 = 304 with the cook
  // button, and 26 + 138 + 64 = 228 without it.
  const float below = kTimerHeight + (_hasCookButton ? kCookHeight : 0) + kBottomPadding;
  const float height = kTopPadding + rowsHeight + below;
  GetNode().SetSize({kCardWidth, height});

  for (int i = 0; i < count; ++i) {
    const float y = kTopPadding + OrderView::kHeight * (static_cast<float>(i) + 0.5f);
    OrderView& row = ui::Box(*rows).Add<OrderView>(
        {.name = "Order", .at = ui::Top(y), .size = {kCardWidth - 2 * kPadding, OrderView::kHeight}});
    row.ReInit(i, info.Elements[i], count > 1);
    _orderViews.push_back(&row);
  }
  // Only now is the row lifted from the card's foot: its middle goes to 116 above the cook button,
  // which ends at 90, or to 40 without one.
  GetNode().Find("TimerRow")->SetPosition({0, below - kTimerHeight / 2 - 4});
  GetNode().SetAlpha(isActivity ? 1.f : 0.f);
  GetNode().SetScale(isActivity ? 1.f : 0.f);
}

}  // namespace morvane::meta
