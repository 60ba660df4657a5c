/*
 * Builds the one shared PiggyBankStored when Instance is first called.
 */
#include "economy/piggy_bank/piggy_bank_stored.h"

namespace morvane::economy {

PiggyBankStored& PiggyBankStored::Instance() {
  static PiggyBankStored stored;
  return stored;
}

}  // namespace morvane::economy
