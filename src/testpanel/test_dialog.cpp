/*
 * Opens the panel through the dialog host and, in Set, brings its controls into line with the
 * current state, group by group. Set writes through the Refs that Layout fills, so the layout has
 * to exist first.
 */
#include "testpanel/test_dialog.h"

#include "dialogs/host/dialog_controller.h"
#include "frame/registry/manager_singletons.h"
#include "frame/world/countries.h"
#include "puzzle/flow/game_controller.h"
#include "puzzle/mechanics/mechanics_manager.h"
#include "puzzle/platter/platter.h"
#include "puzzle/screen/game_screen.h"
#include "ui/fps_counter.h"
#include "ui/widgets.h"

namespace morvane::testpanel {

void ShowTestDialog(bool isGameScreen) { dialogs::Host().Open(&TestDialog::Set, isGameScreen); }

void TestDialog::Set(bool isGameScreen) {
  _isGameScreen = isGameScreen;
  // Cleared at each opening, so that a mark from an earlier one does not carry over.
  _isRegisteredRestartAction = false;
  const auto* counter = frame::Services().Find<ui::FpsCounter>();
  // Without a frame counter the toggle reads off.
  fpsToggle->SetOn(counter && counter->GetNode().IsActive());
  InitInputs();
  InitSwitches();
  InitRetention();
  InitGifts();
  // Changed settings of the mechanics take effect on the open level, and its letters show their hit areas or not.
  if (isGameScreen) {
    // Runs at the close whether or not the tester changed anything.
    EventCloseFinish.Subscribe(this, [] {
      frame::Services().MechanicsManager().OpenLevel(frame::Countries::Instance().CurrentTown());
      if (puzzle::Platter* platter = frame::Services().GameController().Screen().platter)
        platter->SizeHitAreas(nullptr);
    });
  }
}

}  // namespace morvane::testpanel
