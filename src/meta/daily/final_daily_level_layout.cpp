#include <algorithm>

#include "engine/gfx/image.h"
#include "engine/text/label.h"
#include "frame/timers/timer_text_view.h"
#include "meta/daily/empty_star_currency_view.h"
#include "meta/daily/final_daily_level_dialog.h"
#include "meta/daily/order_views.h"
#include "meta/kitchen/visitors_view.h"
#include "presentation/widgets/coins_button_view.h"
#include "ui/button.h"
#include "ui/window.h"

namespace morvane::meta {
namespace {

// The visitor's feet stand this far above the middle of the screen. On the shortest screen, 1136 units tall, its hat
// then keeps below the top bar even as it hops for joy, and the frame hides it from the chest down.
constexpr float kVisitorFeetUp = 150;
constexpr float kVisitorX = 84;
constexpr Vec2 kStageSize{640, 360};
constexpr float kPizzaSize = 160;
constexpr float kListTop = 236;
constexpr float kStarSize = 70;
// The stars stand in an arc over the pizza.
constexpr std::array<Vec2, DailyLevelInfo::kMaxStars> kStarPlaces{{{-98, -30}, {0, -6}, {98, -30}}};
constexpr Vec2 kAddStarSize{190, 100};
constexpr float kAddStarX = -175;
// The strip fills the screen's foot, as under the level-complete window.
constexpr Vec2 kBottomSize{640, dialogs::kBottomPanelHeight};
constexpr float kFrameY = -90;
// The strip's cards may hide this much of the frame's wooden foot, never the paper or its buttons.
constexpr float kFootUnderStrip = 24;

}  // namespace

void FinalDailyLevelDialog::Layout(ui::Window& window) {
  visitors = &window.Add<meta::VisitorsView>(
      {.name = "Visitor", .at = ui::Center(kVisitorX, kVisitorFeetUp).Pivoted(0.5f, 0), .size = kStageSize}, 0.f,
      meta::VisitorsView::kInWindowScale);
  window.Frame(
      {.title = "not_enough_stars", .height = kDefaultHeight, .y = kFrameY, .onClose = [this] { OnClickClose(); }});
  frame = window.frame;
  titleText = window.title;

  ui::Box pizza = window.Group({.name = "Pizza", .at = ui::Top(128), .size = {420, 200}});
  pizza.Rays({.name = "Rays", .at = ui::Center(0, -20), .size = {380, 380}});
  pizza.Image({.name = "Pizza", .sprite = "kitchen/pizza", .at = ui::Center(0, -24), .size = Vec2(kPizzaSize)});
  for (int i = 0; i < DailyLevelInfo::kMaxStars; ++i) {
    const Placement at = ui::Top(-kStarPlaces[i].y, kStarPlaces[i].x);
    Image& slot = pizza.Image({.name = "StarEmpty", .sprite = "ui/star_empty", .at = at, .size = Vec2(kStarSize)});
    emptyStars[i] = &slot.GetNode().Add<EmptyStarCurrencyView>();
    stars[i] = &pizza.Image({.name = "Star", .sprite = "ui/star", .at = at, .size = Vec2(kStarSize)});
  }

  ordersView = &window.Add<OrderList>({.name = "Orders", .at = ui::Top(kListTop).Pivoted(0.5f, 1)}, false);

  // The list's own countdown is the window's.
  timerGroup = *ordersView->Timer().GetNode().Parent();
  timerTextView = &ordersView->Timer();

  nextButton = &window.PrimaryButton({.text = "daily_result_next", .onClick = [this] { OnClickNext(); }});
  const Placement addStarAt = ui::Bottom(ui::kPrimaryButtonSize.y / 2 + ui::kGap, kAddStarX);
  addStarButton = &window.Button({.name = "AddStar", .tone = ui::Cheese, .at = addStarAt, .size = kAddStarSize});
  // The star and its price keep to one line, which shrinks to fit, rather than stack over the button's top.
  if (Label* price = addStarButton->label.Get()) {
    TextStyle oneLine = price->Style();
    oneLine.wrap = false;
    price->SetStyle(oneLine);
  }
  addStarButtonCoins = &addStarButton->GetNode().Add<presentation::CoinsButtonView>(*addStarButton);
  addStarButton->GetNode().SetActive(false);
  addStarButtonRewarded = &window.Add<economy::RewardedButtonView>(
      {.name = "AddStarVideo", .at = addStarAt, .size = kAddStarSize}, ui::Literal("+<sprite name=\"star\">"));
  addStarButtonRewarded->GetNode().SetActive(false);
  bottomSlot = dialogs::AddBottomPanelSlot(window);
}

void FinalDailyLevelDialog::FitAboveStrip(bool isStrip) {
  const float height = frame->Height();
  const float top = kFrameY + height / 2;
  const float lowest = -GetNode().Height() / 2 + kBottomSize.y - kFootUnderStrip;
  const float scale = isStrip && height > 0 ? std::clamp((top - lowest) / height, 0.5f, 1.f) : 1.f;
  frame->SetScale(scale);
  frame->SetY(top - scale * height / 2);
}

}  // namespace morvane::meta
