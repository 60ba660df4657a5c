/*
 * Runs the base button's click handling first, then opens the settings dialog.
 */
#include "puzzle/controls/settings_button_view.h"

#include "dialogs/settings/settings_dialog.h"

namespace morvane::puzzle {

void SettingsButtonView::OnClick() {
  BaseButtonView::OnClick();
  dialogs::ShowSettingsDialog(true);
}

}  // namespace morvane::puzzle
