#include "economy/piggy_bank/piggy_bank_kitchen.h"
#include "economy/piggy_bank/piggy_bank_views.h"
#include "frame/timers/timer_text_view.h"
#include "ui/box.h"

namespace morvane::economy {

void PiggyBankViewKitchen::OnCreate() {
  ui::Box slot(GetNode());
  // A round cream button whose picture is the breathing piggy.
  button = &slot.RoundButton(
      {.name = "PiggyBankButton", .icon = "piggy_bank/icon_pink", .at = ui::Fill(), .onClick = [this] { OnClick(); }});
  button->icon->GetNode().SetActive(false);
  ui::Box face(button->Face());
  morvane::Rig& piggy = face.Rig({.name = "Piggy", .rig = "piggy_bank", .at = ui::Center(0, 6), .size = {72, 66}});
  piggyBankSkeletonView = &piggy.GetNode().Add<PiggyBankSkeletonView>(piggy);

  // "Full!" lies across the piggy's feet and the countdown hangs under the button, so that both stay within the
  // column of the kitchen's round buttons and clear of the picture beside it.
  ui::Box info = slot.Pill({.name = "Full", .sprite = "ui/badge", .at = ui::Bottom(4), .size = {100, 36}});
  infoDialogCanvasGroup = info;
  info.Label({.name = "Text",
              .text = "piggy_bank_kitchen_full",
              .style = ui::On(ui::Tomato, 21),
              .at = ui::Fill({8, 3, 8, 5})});

  // The countdown to the full piggy's emptying, with a stopwatch that says what it counts. It is wider than the
  // button, and reaches out from the column to the left only, away from the edge of the screen.
  constexpr Vec2 kTimerSize{120, 38};
  ui::Box timer = slot.Pill({.name = "Timer", .at = ui::BottomRight(kTimerSize.x / 2, -36), .size = kTimerSize});
  timerCanvasGroup = timer;
  timer.Image({.name = "Clock", .sprite = "store/clock", .at = ui::Left(18), .size = {28, 28}});
  Label& time = timer.Label({.name = "Time", .style = ui::Outlined(ui::Ink, 20), .at = ui::Fill({34, 4, 8, 4})});
  timerTextView =
      &time.GetNode().Add<frame::TimerTextView>(frame::TimerTextView::TimerViewType::OnlyPairHourMinutesSeconds);
}

}  // namespace morvane::economy
