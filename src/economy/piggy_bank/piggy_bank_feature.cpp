#include "economy/piggy_bank/piggy_bank_feature.h"

#include "dialogs/final/final_panels.h"
#include "economy/piggy_bank/piggy_bank_final_panel.h"
#include "economy/piggy_bank/piggy_bank_kitchen.h"
#include "economy/piggy_bank/piggy_bank_view.h"
#include "frame/registry/manager_singletons.h"
#include "meta/kitchen/kitchen_controller.h"
#include "meta/kitchen/kitchen_hooks.h"
#include "presentation/vfx/vfx_manager.h"
#include "ui/button.h"

namespace morvane::economy {

void RegisterPiggyBank() {
  dialogs::RegisterFinalPanel(dialogs::FinalPanelPlace::AboveNext, MakePiggyBankFinalPanel);
  meta::Kitchen().slots[meta::KitchenSlot::PiggyBank] = [](meta::KitchenController& kitchen, Node& slot) {
    PiggyBankViewKitchen& badge = slot.Add<PiggyBankViewKitchen>();
    kitchen.AddBlockable(*badge.button);
  };
}

void AddPiggyBankBusyCheck(PiggyBankView& view) {
  const Ref<PiggyBankView> ref = view;
  frame::Services().VfxManager().AddBusyCheck(view, [ref] { return ref && ref->IsActivity(); });
}

}  // namespace morvane::economy
