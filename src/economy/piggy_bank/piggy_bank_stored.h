/*
 * Ties the piggy bank's state to its storage keys in one shared struct, so that code going through
 * Instance reads and writes the same values.
 */
#pragma once

#include <string>

#include "engine/util/date_time.h"
#include "frame/storage/locale_data_base.h"

namespace morvane::economy {

// What the piggy bank keeps of the player's, under the keys that saved files already hold.
struct PiggyBankStored {
  static PiggyBankStored& Instance();

  frame::ValueData<std::string> PiggyBankProgressElement{"ldb_piggy_bank_progress_element"};
  // The key does not follow the field's name here. Saved values are found by the string, so
  // renaming the field must leave the string as it is.
  frame::ValueData<int> LastPiggyBankCoins{"PiggyBankData"};
  frame::ValueData<int> CurrentPiggyBankCoins{"ldb_current_piggy_bank_coins"};
  frame::ValueData<DateTime> RefreshTimePiggyBank{"ldb_refresh_time_piggy_bank"};
  frame::ValueData<bool> PiggyBankActivityTimer{"ldb_piggy_bank_activity_timer"};
  frame::ValueData<int> PiggyBankMechanicActivationVia{"ldb_piggy_bank_mechanic_activation_via", -1};
  frame::ValueData<bool> PiggyBankActivity{"ldb_piggy_bank_activity"};
  frame::ValueData<int> PiggyBankHideGratuityLvl{"ldb_piggy_bank_hide_gratuity_lvl", -1};
  frame::ValueData<bool> PiggyBankFinalTutorial{"ldb_piggy_bank_final_tutorial", true};
};

}  // namespace morvane::economy
