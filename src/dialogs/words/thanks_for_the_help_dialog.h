#pragma once

#include "dialogs/host/dialog.h"

namespace morvane {
class Rig;
}

namespace morvane::dialogs {

// The chef thanks the player for reporting a word.
class ThanksForTheHelpDialog : public Dialog {
 public:
  void ReInit(Action closeAction);

 private:
  void Layout(ui::Window& window) override;
  void ContinueTheGame();

  Ref<Rig> chef;
};

void ShowThanksForTheHelpDialog(Action finish);

}  // namespace morvane::dialogs
