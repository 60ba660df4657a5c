/*
 * Builds one button per row and stores its flag and label under the same index, which
 * LanguageDialog::Set uses to fill them and OnClickLanguage to find the language.
 */
#include "dialogs/account/language_dialog.h"
#include "puzzle/controls/flag_view.h"
#include "ui/window.h"

namespace morvane::dialogs {
namespace {

constexpr Vec2 kRowSize{440, 84};
constexpr Vec2 kFlagSize{52, 50};

}  // namespace

void LanguageDialog::Layout(ui::Window& window) {
  window.Frame({.title = "language_title", .height = 820, .onClose = [this] { Close(false); }});
  ui::Box list = window.Column({.name = "Languages", .at = ui::Top(360), .spacing = 14});
  for (int row = 0; row < kRows; ++row) {
    // The row is captured by value, since the loop's variable is gone by the time of a click.
    buttons[row] = &list.Button(
        {.name = "Language" + std::to_string(row), .tone = ui::Cream, .size = kRowSize, .onClick = [this, row] {
           OnClickLanguage(row);
         }});
    // Flag and name go on the button's face and not on the button's own node.
    ui::Box face(buttons[row]->Face());
    flagViews[row] = &face.Add<puzzle::FlagView>({.name = "Flag", .at = ui::Left(60, 4), .size = kFlagSize});
    listTexts[row] =
        &face.Label({.name = "Name", .style = ui::Heading.Sized(30), .at = ui::Center(30, 4), .size = {300, 0}});
  }
}

}  // namespace morvane::dialogs
