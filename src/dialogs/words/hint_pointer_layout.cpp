/*
 * Builds the text card, the two buttons, the choice frame and the finger; the central places of
 * the card and buttons are only a start, since ReLayout moves them at each opening.
 */
#include "dialogs/words/hint_pointer_dialog.h"
#include "ui/window.h"

namespace morvane::dialogs {
namespace {

// ReLayout works from these heights: 60 + 18 + 44 puts the first button's centre 122 below the
// card's.
constexpr Vec2 kBodySize{520, 120};
constexpr Vec2 kButtonSize{300, 88};

}  // namespace

void HintPointerDialog::Layout(ui::Window& window) {
  ui::Box body = window.Card({.name = "Body", .at = ui::Center(), .size = kBodySize});
  bodyText = body;
  body.Label({.name = "Text",
              .text = "hint_pointer_body",
              .style = ui::Body,
              .at = ui::Fill({24, 12, 24, 12}),
              .grow = Label::Grow::No});
  openButton = &window.PrimaryButton(
      {.text = "hint_pointer_open", .at = ui::Center(), .size = kButtonSize, .onClick = [this] { OpenOnClick(); }});
  cancelButton = &window.Button({.name = "Close",
                                 .text = "hint_pointer_cancel",
                                 .tone = ui::Tomato,
                                 .at = ui::Center(),
                                 .size = kButtonSize,
                                 .onClick = [this] { Close(false); }});
  // No size is given here: ReInit takes the first cell's, and Choose makes the frame fill the
  // chosen cell.
  choicePointer = window.Image({.name = "Choice", .sprite = "game/tile_choice", .at = ui::Center()}).GetNode();
  fingerAnimation =
      &window.Rig({.name = "Finger", .rig = "finger", .clip = "idle", .at = ui::Center(), .size = {0, 150}});
}

}  // namespace morvane::dialogs
