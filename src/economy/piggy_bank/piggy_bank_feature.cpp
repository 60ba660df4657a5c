/*
 * Hooks the piggy bank into the level-complete window, the kitchen and the store by handing them
 * builders, and lets a playing opening count as busy for the effects and the back key.
 */
#include "economy/piggy_bank/piggy_bank_feature.h"

#include "dialogs/final/final_panels.h"
#include "economy/piggy_bank/piggy_bank_final_panel.h"
#include "economy/piggy_bank/piggy_bank_kitchen.h"
#include "economy/piggy_bank/piggy_bank_store_item.h"
#include "economy/piggy_bank/piggy_bank_view.h"
#include "frame/device/hardware_buttons_controller.h"
#include "frame/registry/manager_singletons.h"
#include "meta/kitchen/kitchen_controller.h"
#include "meta/kitchen/kitchen_hooks.h"
#include "presentation/vfx/vfx_manager.h"
#include "ui/button.h"

namespace morvane::economy {
namespace {

constexpr int kBackKeyPriority = 100;

}  // namespace

// The badge is created when the kitchen runs the build callback, not here. Its button is handed
// over as blockable, so the kitchen can block it along with its others.
void RegisterPiggyBank() {
  dialogs::RegisterFinalPanel(dialogs::FinalPanelPlace::AboveNext, MakePiggyBankFinalPanel);
  meta::Kitchen().slots.push_back({.name = "PiggyBankSlot",
                                   .column = meta::KitchenColumn::Right,
                                   .row = 1,
                                   .build = [](meta::KitchenController& kitchen, Node& slot) {
                                     PiggyBankViewKitchen& badge = slot.Add<PiggyBankViewKitchen>();
                                     kitchen.AddBlockable(*badge.button);
                                   }});
  RegisterPiggyBankStoreItem();
}

// The check holds a Ref rather than the view itself: once the view is destroyed it answers false,
// so a finished opening can't keep anything busy.
void AddPiggyBankBusyCheck(PiggyBankView& view) {
  const Ref<PiggyBankView> ref = view;
  const auto busy = [ref] { return ref && ref->IsActivity(); };
  frame::Services().VfxManager().AddBusyCheck(view, busy);
  // The back key waits for the opening, as it does for any presentation over the whole screen.
  frame::Services().HardwareButtonsController().AddHandler(view, kBackKeyPriority, busy);
}

}  // namespace morvane::economy
