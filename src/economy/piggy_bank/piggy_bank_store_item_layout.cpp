#include "economy/piggy_bank/piggy_bank_store_item.h"

#include "engine/rig/rig.h"
#include "engine/text/label.h"
#include "frame/timers/timer_text_view.h"
#include "ui/box.h"
#include "ui/theme.h"

namespace morvane::economy {

void PiggyBankStoreItemView::OnCreate() {
  BundleStoreItemView::OnCreate();
  // The piggy of the step stands where a bundle has its picture; a full one's countdown sits between its coins and its
  // price, clear of the booster counters that the store shows along its left edge.
  ui::Box card(viewRect);
  morvane::Rig& piggy = card.Rig({.name = "Piggy", .rig = "piggy_bank", .at = ui::Left(96, 4), .size = {168, 154}});
  piggyBankSkeletonView = &piggy.GetNode().Add<PiggyBankSkeletonView>(piggy);
  ui::Box countdown = card.Pill({.name = "Timer", .at = ui::Right(154, -56), .size = {150, 40}});
  timer = countdown.GetNode();
  Label& time = countdown.Label({.name = "Expires", .style = ui::Outlined(ui::Ink, 22), .at = ui::Fill(4)});
  timerTextView =
      &time.GetNode().Add<frame::TimerTextView>(frame::TimerTextView::TimerViewType::OnlyPairHourMinutesSeconds);
  // Over the piggy, as on the other items' pictures.
  discountSticker->GetNode().BringToFront();
  upperLeftSticker->GetNode().BringToFront();
}

}  // namespace morvane::economy
