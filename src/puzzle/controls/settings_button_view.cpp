#include "puzzle/controls/settings_button_view.h"

namespace morvane::puzzle {

void SettingsButtonView::OnClick() {
  BaseButtonView::OnClick();
  // TODO(dialogs): ShowSettingsDialog for the game screen, without callbacks.
}

}  // namespace morvane::puzzle
