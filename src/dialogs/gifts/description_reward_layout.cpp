/*
 * Lays out the souvenir window and stores the title, text, rig and glow that Set fills at each
 * opening.
 */
#include "dialogs/gifts/description_reward_dialog.h"
#include "ui/window.h"

namespace morvane::dialogs {

void DescriptionRewardDialog::Layout(ui::Window& window) {
  window.Frame({.title = "dialog_ok", .height = 760, .onClose = [this] { Close(false); }});
  // The key given to the frame is just a start; Set overwrites this label with the country's
  // title.
  titleText = window.title;
  ui::Box picture = window.Group({.name = "Reward", .at = ui::Top(150), .size = {300, 260}});
  picture.Rays({.name = "Rays", .size = {380, 380}});
  glow = picture.Image({.name = "Glow", .sprite = "ui/glow", .size = {340, 340}, .color = ui::Cheese.light}).GetNode();
  reward = &picture.Rig({.name = "Souvenir", .at = ui::Fill()});
  bodyText = &window.Label({.name = "Body", .style = ui::Body.Sized(26), .at = ui::Fill({20, 290, 20, 140})});
  // Closes with the button's own sound, and waits if some window is still moving.
  window.PrimaryButton({.text = "dialog_ok", .onClick = [this] { CloseByButton(presentation::SoundType::BOk); }});
}

}  // namespace morvane::dialogs
