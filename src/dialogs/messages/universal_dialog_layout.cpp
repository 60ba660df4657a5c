#include "dialogs/gifts/balls_view.h"
#include "dialogs/messages/universal_dialog.h"
#include "ui/window.h"

namespace morvane::dialogs {

void UniversalDialog::Layout(ui::Window& window) {
  ballsView = &window.Add<BallsView>({.name = "Balls", .at = ui::Fill()});
  // Set overwrites this title, and FitHeight this height.
  window.Frame({.title = "dialog_ok", .height = 420, .onClose = [this] { Close(false); }});
  frame = window.frame;
  titleText = window.title;
  // The label does not grow by itself; FitHeight measures the text and sizes the frame around it.
  bodyText = &window.Label({.name = "Body", .at = ui::Fill(kBodyMargins), .grow = Label::Grow::No});
  // Sits just above the body's usual bottom margin, in the room that FitHeight frees when the
  // strip shows.
  ui::Box strip = window.Row(
      {.name = "FoundBonusWord", .at = ui::Bottom(kBodyMargins.bottom + 10), .size = {0, 60}, .spacing = 10});
  foundBonusWordText = &strip.Label({.name = "Count", .style = ui::Heading.Sized(36), .grow = Label::Grow::Width});
  foundBonusWordView = strip;
  ui::Box row = window.Row({.name = "Buttons", .at = ui::Bottom(ui::kButtonSize.y / 2 + ui::kGap), .spacing = 20});
  // The order matters: SetTextButton finds the buttons by these indices.
  buttons[0] =
      &row.PrimaryButton({.size = ui::kButtonSize, .at = ui::Center(), .onClick = [this] { OnClickButtonOne(); }});
  buttons[1] = &row.Button({.name = "Secondary", .size = ui::kButtonSize, .onClick = [this] { OnClickButtonTwo(); }});
}

}  // namespace morvane::dialogs
