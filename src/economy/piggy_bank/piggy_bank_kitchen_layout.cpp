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

  ui::Box info = slot.Pill({.name = "Full", .sprite = "ui/badge", .at = ui::Left(-34, 40), .size = {96, 40}});
  infoDialogCanvasGroup = info;
  info.Label({.name = "Text", .text = "piggy_bank_kitchen_full", .style = ui::On(ui::Tomato, 22), .at = ui::Fill(4)});

  ui::Box timer = slot.Pill({.name = "Timer", .at = ui::Bottom(-16), .size = {112, 36}});
  timerCanvasGroup = timer;
  Label& time = timer.Label({.name = "Time", .style = ui::Outlined(ui::Ink, 20), .at = ui::Fill(4)});
  timerTextView =
      &time.GetNode().Add<frame::TimerTextView>(frame::TimerTextView::TimerViewType::OnlyPairHourMinutesSeconds);
}

}  // namespace morvane::economy
