/*
 * Builds the window's nodes and stores them in the members that the rest of the dialog drives; it
 * reads no piggy bank state. The content, the buttons and the opened text are separate groups, so
 * that they can fade independently, and the tap blocker is added after them.
 */
#include "economy/piggy_bank/piggy_bank_buttons.h"
#include "economy/piggy_bank/piggy_bank_dialog.h"
#include "economy/piggy_bank/piggy_bank_progress_layout.h"
#include "economy/piggy_bank/piggy_bank_views.h"
#include "frame/timers/timer_text_view.h"
#include "ui/window.h"

namespace morvane::economy {

void PiggyBankDialog::Layout(ui::Window& window) {
  // The height is a starting value, which UpdateState replaces through windowFrame. The frame's
  // close button is kept as fatherButton, so that it can be switched off while closing.
  window.Frame({.title = "piggy_bank_title", .height = 860, .onClose = [this] { FatherOnClick(); }});
  fatherButton = window.close;
  windowFrame = window.frame;

  ui::Box elements = window.Group({.name = "Elements", .at = ui::Fill()});
  // One alpha on this group fades the stage, bar, texts and timer together.
  panelElementsCanvasGroup = elements;
  ui::Box stage = elements.Group({.name = "Stage", .at = ui::Top(130), .size = {300, 220}});
  stage.Rays({.name = "Rays", .size = {380, 380}});
  // The two sparkles share an array because a layout's isGold switches them together.
  goldDecorations[0] = stage
                           .Image({.name = "GoldLeft",
                                   .sprite = "ui/sparkle",
                                   .at = ui::Left(-20, 50),
                                   .size = {52, 52},
                                   .color = ui::Cheese.light})
                           .GetNode();
  goldDecorations[1] = stage
                           .Image({.name = "GoldRight",
                                   .sprite = "ui/sparkle",
                                   .at = ui::Right(-10, -30),
                                   .size = {40, 40},
                                   .color = ui::Cheese.light})
                           .GetNode();
  morvane::Rig& piggy = stage.Rig({.name = "Piggy", .rig = "piggy_bank", .size = {240, 220}});
  // The view sits on the rig's own node, so setting that node's alpha hides the piggy itself.
  piggyBankSkeletonView = &piggy.GetNode().Add<PiggyBankSkeletonView>(piggy);
  // An empty marker: its world position is where the expansion letter's jump ends.
  piggyBankPointToFlyExpandRectTransform = stage.Group({.name = "ExpandTarget", .size = {10, 10}}).GetNode();
  ui::Box sticker =
      stage.Pill({.name = "Benefit", .sprite = "ui/badge", .at = ui::TopRight(10, 20), .size = {110, 52}});
  benefit = sticker;
  benefitText = &sticker.Label({.name = "Text", .style = ui::On(ui::Tomato, 28), .at = ui::Fill(6)});

  ui::Box coins = elements.Pill({.name = "Coins", .at = ui::Top(254), .size = {200, 48}});
  infoDialogText = &coins.Label({.name = "Text", .style = ui::Light, .at = ui::Fill(6)});

  piggyBankProgressView =
      &LayOutPiggyBankProgress(elements, {.name = "Progress", .at = ui::Top(330), .size = {420, 40}});
  // The letter is made a child of this node and starts its flight from the node's centre.
  piggyBankExpandPointRectTransform =
      elements.Group({.name = "ExpandFrom", .at = ui::Top(322, -250), .size = {60, 60}}).GetNode();

  headerText = &elements.Label({.name = "Header", .style = ui::Heading, .at = ui::TopBand(44, 372, 30)});
  bodyText = &elements.Label({.name = "Body", .at = ui::TopBand(96, 420, 30), .grow = Label::Grow::No});
  bottomText = &elements.Label({.name = "Bottom", .style = ui::Caption, .at = ui::TopBand(34, 520, 30)});

  ui::Box timerRow = elements.Row({.name = "Timer", .at = ui::Bottom(140), .size = {0, 40}, .spacing = 8});
  timer = timerRow;
  timerRow.Label({.name = "Caption", .text = "piggy_bank_timer", .style = ui::Caption, .grow = Label::Grow::Width});
  Label& time = timerRow.Label({.name = "Time", .style = ui::Body, .size = {110, 34}});
  timerTextView =
      &time.GetNode().Add<frame::TimerTextView>(frame::TimerTextView::TimerViewType::OnlyHoursMinutesSeconds);

  // Kept outside Elements because the buttons fade after an opening even when the panel stays for
  // a next step. Video and store button fill the same spot, as one of them at most is shown.
  ui::Box buttons = window.Group({.name = "Buttons", .at = ui::Bottom(60), .size = ui::kPrimaryButtonSize});
  buttonsCanvasGroup = buttons;
  videoButtonView = &buttons.Add<VideoFinalButtonView>({.name = "Video", .at = ui::Fill()},
                                                       TypePlacement::RewardedKitchenDialogPiggyBank,
                                                       ui::Text("piggy_bank_open_video"));
  storeButton = &buttons.Add<StoreFinalButton>({.name = "Store", .at = ui::Fill()}, "piggy_bank_buy");

  // Covers the same area as Elements; ReInit hides it, and it fades in when no step is left.
  ui::Box opened = window.Group({.name = "Opened", .at = ui::Fill()});
  openedPiggyBankTextCanvasGroup = opened;
  opened.Label(
      {.name = "Text", .text = "piggy_bank_opened", .style = ui::Heading, .at = ui::Center(0, 20), .size = {460, 160}});

  // Added last so that it lies over the groups before it and takes their taps while it is active.
  tapBlocker = &window.Group({.name = "Blocker", .at = ui::Fill()}).GetNode().Add<Touchable>();
}

}  // namespace morvane::economy
