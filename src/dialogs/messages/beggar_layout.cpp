/*
 * Builds the rating window's nodes once and fills the references that the dialog's other methods
 * animate and write to.
 */
#include "dialogs/messages/beggar_dialog.h"
#include "ui/window.h"

namespace morvane::dialogs {
namespace {

constexpr Vec2 kStarSize{84, 84};

}  // namespace

void BeggarDialog::Layout(ui::Window& window) {
  chef = &window.Rig({.name = "Chef", .rig = "chef", .at = ui::Center(0, 320), .size = {0, 230}});
  window.Frame({.title = "beggar_title", .height = 520, .y = -70, .onClose = [this] { Close(false); }});
  bodyText = &window.Label({.name = "Body", .style = ui::Body, .at = ui::TopBand(130, 14, 10)});
  ui::Box stars = window.Row({.name = "Stars", .at = ui::Top(214), .size = {0, kStarSize.y}, .spacing = 8});
  for (size_t index = 0; index < starBeggars.size(); ++index) {
    // Each star is nested: the outer node takes the touches and stays still, while the hop inside
    // it moves. Both pictures fill the hop and so move together, with only the lit one fading over
    // the empty one.
    ui::Box star = stars.Group({.name = "Star", .size = kStarSize});
    starBeggars[index] = &star.GetNode().Add<Touchable>();
    ui::Box hop = star.Group({.name = "Hop", .at = ui::Fill()});
    starHops[index] = hop;
    hop.Image({.name = "Empty", .sprite = "ui/star_empty", .at = ui::Fill()});
    starCanvasGroups[index] = hop.Image({.name = "Lit", .sprite = "ui/star", .at = ui::Fill()}).GetNode();
  }
  ui::Box place = window.Group({.name = "Rate", .at = ui::BottomBand(ui::kPrimaryButtonSize.y + ui::kGap * 2)});
  rateButton = &place.PrimaryButton({.text = "beggar_rate", .onClick = [this] { RateOnClick(); }});
  // The button's own node, not its band, is what SetBeggar places and OnUpStar pops.
  buttonRectTransform = rateButton->GetNode();
}

}  // namespace morvane::dialogs
