#include "dialogs/tutorials/tutorial_dialog.h"
#include "ui/window.h"

namespace morvane::dialogs {
namespace {

constexpr Vec2 kGloveSize{84, 105};
constexpr Vec2 kChefSize{0, 360};
constexpr Vec2 kSmallChefSize{0, 300};

}  // namespace

void TutorialDialog::Layout(ui::Window& window) {
  // The chef stands below what the tutorial says, at the foot of the screen.
  chef = window.Rig({.name = "Chef", .rig = "chef", .at = ui::Bottom(170), .size = kChefSize});
  view = window.Group({.name = "View", .at = ui::Fill()});
  ui::Box card = window.Card({.name = "Body", .at = ui::Center(), .size = {520, 160}});
  bodyCard = card;
  bodyText = card.Label({.name = "Text", .style = ui::Body, .at = ui::Center(), .grow = Label::Grow::Height});
  chefSmall = window.Rig({.name = "ChefSmall", .rig = "chef", .at = ui::Center(), .size = kSmallChefSize});
  button =
      window.PrimaryButton({.text = "tutorial_got_it", .at = ui::Center(), .onClick = [this] { ButtonOnClick(); }});
  pointer =
      window.Image({.name = "Pointer", .sprite = "effects/finger", .at = ui::Center(), .size = kGloveSize}).GetNode();
  // In the corner of the table, which no counter or button of the game screen takes.
  closeButton = window.CloseButton({.at = ui::BottomRight(64, 64), .onClick = [this] { Close(false); }});
}

}  // namespace morvane::dialogs
