#include "economy/piggy_bank/piggy_bank_buttons.h"
#include "economy/piggy_bank/piggy_bank_final_panel.h"
#include "economy/piggy_bank/piggy_bank_progress_layout.h"
#include "economy/piggy_bank/piggy_bank_views.h"
#include "frame/timers/timer_text_view.h"
#include "ui/box.h"

namespace morvane::economy {
namespace {

constexpr TextStyle kTitle{.font = Font::ExtraBold, .size = 24, .color = ui::Ink};
// The line of a full piggy bank's countdown: a warning in tomato, and the time in ink.
constexpr TextStyle kWarning{.font = Font::ExtraBold, .size = 22, .color = ui::Tomato.dark};
constexpr TextStyle kTime{.font = Font::Black, .size = 22, .color = ui::Ink};

}  // namespace

void PiggyBankViewFinalDialog::OnCreate() {
  ui::Box slot(GetNode());
  ui::Box panel = slot.Group({.name = "Panel", .at = ui::Fill()});
  panelPiggyBankCanvasGroup = panel;
  // Sunk into the window's paper, with the piggy bank and its bar inside.
  panel.Inset({.name = "Inset", .at = ui::Fill()});

  ui::Box piggy = panel.Group({.name = "Piggy", .at = ui::Left(80, 2), .size = {132, 120}});
  morvane::Rig& rig = piggy.Rig({.name = "Rig", .rig = "piggy_bank", .at = ui::Fill()});
  piggyBankSkeletonView = &rig.GetNode().Add<PiggyBankSkeletonView>(rig);
  piggy.GetNode().Add<Touchable>().Click.Subscribe(this, [this] { ClickPiggyBank(); });
  piggyCoinsView = &piggy.GetNode().Add<PiggyCoinsView>();
  piggyCoinsView->piggyBankSkeletonView = piggyBankSkeletonView;
  piggyCoinsView->finishPointRectTransform = piggy.Group({.name = "Slot", .at = ui::Top(30, -12), .size = {8, 8}});
  piggyCoinsView->reboundPiggyBankRectTransforms = {
      piggy.Group({.name = "BounceLeft", .at = ui::TopLeft(-30, -40), .size = {8, 8}}).GetNode(),
      piggy.Group({.name = "BounceRight", .at = ui::TopRight(-30, -40), .size = {8, 8}}).GetNode()};
  // The coins come from the plate of the won pizza, high above the panel.
  piggyCoinsView->startPointRectTransform =
      piggy.Group({.name = "CoinsFrom", .at = ui::Top(-360, 150), .size = {8, 8}});

  // From the top: the title, the mark where it opens, the bar, and the coins or the time left. The title sits a
  // little above the box and the bar a little below its middle, so that the mark stays clear of the title's
  // descenders.
  ui::Box info = panel.Group({.name = "Info", .at = ui::Right(180), .size = {330, 132}});
  titlePiggyBankText = &info.Label({.name = "Title", .style = kTitle, .at = ui::TopBand(28, -5)});
  piggyBankProgressView =
      &LayOutPiggyBankProgress(info, {.name = "Progress", .at = ui::Center(-14, -8), .size = {280, 28}});
  piggyCoinsView->piggyBankProgressView = piggyBankProgressView;
  ui::Box tip(piggyBankProgressView->GetNode());
  ui::Box gratuity = tip.Group({.name = "Tip", .at = ui::Center(0, 2), .size = {140, 46}});
  piggyCoinsView->piggyBankGratuityView = gratuity;
  piggyCoinsView->gratuityText = &gratuity.Label({.name = "Text", .style = ui::Light, .at = ui::Fill()});
  gratuity.GetNode().SetAlpha(0);

  ui::Box count = info.Pill({.name = "Count", .at = ui::Bottom(20), .size = {150, 34}});
  progressTextBackgroundCanvasGroup = count;
  piggyCoinsView->progressText = &count.Label({.name = "Text", .style = ui::Outlined(ui::Ink, 22), .at = ui::Fill(4)});

  ui::Box disappear = info.Row({.name = "Disappear", .at = ui::Bottom(20), .size = {0, 32}, .spacing = 8});
  disappearView = disappear;
  disappear.Label({.name = "Caption", .text = "final_dialog_disappear", .style = kWarning, .grow = Label::Grow::Width});
  Label& time = disappear.Label({.name = "Time", .style = kTime, .size = {104, 32}});
  timerTextView =
      &time.GetNode().Add<frame::TimerTextView>(frame::TimerTextView::TimerViewType::OnlyHoursMinutesSeconds);

  ui::Box opened = slot.Group({.name = "Opened", .at = ui::Fill()});
  openedPiggyBankCanvasGroup = opened;
  opened.Label({.name = "Text", .text = "piggy_bank_opened", .style = kTitle, .at = ui::Fill()});

  ui::Box buttons = slot.Group({.name = "PiggyBankButton", .size = {200, 100}});
  piggyButton = buttons;
  videoButtonView = &buttons.Add<VideoFinalButtonView>({.name = "Video", .at = ui::Fill()},
                                                       TypePlacement::RewardedFinalDialogPiggyBank,
                                                       ui::Text("piggy_bank_open_video"));
  storeFinalButton = &buttons.Add<StoreFinalButton>({.name = "Store", .at = ui::Fill()}, "piggy_bank_price", true);
  piggyButton->SetActive(false);
}

}  // namespace morvane::economy
