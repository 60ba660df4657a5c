/*
 * Lays out the gift window and stores the title, text, picture and balloons that GiftDialog uses
 * at each opening.
 */
#include "dialogs/gifts/balls_view.h"
#include "dialogs/gifts/gift_dialog.h"
#include "ui/window.h"

namespace morvane::dialogs {

void GiftDialog::Layout(ui::Window& window) {
  ballsView = &window.Add<BallsView>({.name = "Balls", .at = ui::Fill()});
  window.Frame({.title = "gift_welcome_title", .height = 640});
  // ReInit replaces this title according to the gift type.
  titleText = window.title;
  ui::Box gift = window.Group({.name = "Gift", .at = ui::Top(140), .size = {240, 240}});
  gift.Rays({.name = "Rays", .size = {400, 400}});
  giftImage = gift.Image({.name = "Box", .sprite = "final/gift", .size = {190, 0}}).GetNode();
  bodyText = &window.Label({.name = "Body", .at = ui::Fill({24, 280, 24, 128})});
  // The frame gets no onClose here, so among the nodes laid out this button is what closes the
  // window.
  window.PrimaryButton({.text = "dialog_take", .onClick = [this] { CloseByButton(presentation::SoundType::BOk); }});
}

}  // namespace morvane::dialogs
