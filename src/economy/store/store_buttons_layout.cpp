/*
 * Builds the child nodes of the store's buttons: a price button with a struck old price, a video
 * button with a progress count, and the limit view that both carry. Each OnCreate stores the nodes
 * and components it makes in members, so nothing here may be used before it has run. The limit
 * view is added last on both buttons, after the controls that its countdown has to cover.
 */
#include "economy/store/store_buttons.h"
#include "engine/text/label.h"
#include "frame/timers/timer_text_view.h"
#include "ui/box.h"

namespace morvane::economy {
namespace {

constexpr Vec2 kCountSize{52, 40};
// The old price and the progress count share one offset, -52 / 2 + 4 = -22 from the top, so both
// kinds of button line up.
constexpr float kAboveButton = 52;

}  // namespace

void LimitedStoreItemTimerView::OnCreate() {
  ui::Box view(GetNode());
  // Over the button while none is left, so that the button cannot be reached.
  ui::Box countdown = view.Pill({.name = "Countdown", .sprite = "ui/pill_dark", .at = ui::Fill()});
  timerViewCg = countdown.GetNode();
  timerViewCg->Add<Touchable>();
  // Starts both transparent and inactive: showing it takes activating the node as well as raising
  // its alpha.
  timerViewCg->SetAlpha(0);
  timerViewCg->SetActive(false);
  countdown.Image({.name = "Clock", .sprite = "store/clock", .at = ui::Left(34), .size = Vec2(44)});
  // The countdown writes into the label of its own node.
  Label& time = countdown.Label({.name = "Time", .style = ui::Light.Sized(26), .at = ui::Fill({62, 8, 14, 10})});
  timerTextView =
      &time.GetNode().Add<frame::TimerTextView>(frame::TimerTextView::TimerViewType::OnlyHoursMinutesSeconds);
  // A child of the view, not of the countdown, so the count can show while the countdown is
  // hidden.
  ui::Box left =
      view.Pill({.name = "TimesLeft", .sprite = "ui/badge", .at = ui::TopRight(12, -14), .size = kCountSize});
  timesLeftView = left.GetNode();
  timesLeftText = &left.Label({.name = "Count", .style = ui::Outlined(ui::Tomato.lip, 22), .at = ui::Fill(4)});
  timesLeftView->SetActive(false);
}

void StoreIapButton::OnCreate() {
  ui::Box box(GetNode());
  view = &box.Button({.name = "Price", .tone = ui::Basil, .at = ui::Fill(), .onClick = [this] { BuyItem(); }});
  view->GetNode().SetPrimary(true);
  ui::Box old = box.Group({.name = "OldPrice", .at = ui::Top(-kAboveButton / 2 + 4), .size = {180, 34}});
  // The group is kept, not just its label, so that text and strike come and go together.
  oldPriceView = old.GetNode();
  oldPrice = &old.Label({.name = "Text", .style = ui::Caption.Sized(24), .at = ui::Fill()});
  old.Image({.name = "Strike", .sprite = "store/strike", .at = ui::Center(0, 2), .size = {130, 10}});
  timerView = &box.Add<LimitedStoreItemTimerView>({.name = "Limit", .at = ui::Fill()});
}

void RewardedButtonProgressView::OnCreate() {
  ui::Box view(GetNode());
  progressText = &view.Label({.name = "Progress", .style = ui::Outlined(ui::Sky.lip, 26), .at = ui::Fill()});
}

void StoreRewardedButton::OnCreate() {
  ui::Box box(GetNode());
  rewardedButtonView = &box.Add<RewardedButtonView>({.name = "Video", .at = ui::Fill()}, "store_watch");
  rewardedButtonView->Button().GetNode().SetPrimary(true);
  progressView =
      &box.Add<RewardedButtonProgressView>({.name = "Count", .at = ui::Top(-kAboveButton / 2 + 4), .size = {160, 34}});
  timerView = &box.Add<LimitedStoreItemTimerView>({.name = "Limit", .at = ui::Fill()});
}

void StoreRewardedButton::PlaceReason(const Placement& at, Align align) {
  // Looked up by name under the video view, so OnCreate must have run. Without such a node nothing
  // changes; a node without a label is still moved.
  Node* reason = rewardedButtonView->GetNode().Find("Reason");
  if (!reason) return;
  reason->SetPlacement(at);
  if (Label* label = reason->Get<Label>()) {
    // The style is copied and written back, so only the alignment changes.
    TextStyle style = label->Style();
    style.align = align;
    label->SetStyle(style);
  }
}

}  // namespace morvane::economy
