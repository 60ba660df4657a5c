#pragma once

namespace morvane::economy {

class PiggyBankView;

// Plugs the piggy bank into the level-complete window, the kitchen and the store.
void RegisterPiggyBank();
// While the opening's view plays, the effects count as busy and the back key does nothing.
void AddPiggyBankBusyCheck(PiggyBankView& view);

}  // namespace morvane::economy
