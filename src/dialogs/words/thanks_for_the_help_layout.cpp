/*
 * Lays out the thank-you window and sets `chef`, which ReInit animates and so needs beforehand.
 */
#include "dialogs/words/thanks_for_the_help_dialog.h"
#include "ui/window.h"

namespace morvane::dialogs {

void ThanksForTheHelpDialog::Layout(ui::Window& window) {
  // Added before the frame, so that the frame is drawn over the chef where they overlap.
  chef = window.Rig({.name = "Chef", .rig = "chef", .at = ui::Center(0, 270)});
  window.Frame({.title = "thanks_title", .height = 420, .y = -110, .onClose = [this] { Close(false); }});
  window.Label({.name = "Body", .text = "thanks_body", .at = ui::TopBand(150, 10)});
  window.PrimaryButton({.text = "dialog_continue", .onClick = [this] { ContinueTheGame(); }});
}

}  // namespace morvane::dialogs
