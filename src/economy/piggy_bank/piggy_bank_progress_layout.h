#pragma once

#include "ui/box.h"

namespace morvane::economy {

class PiggyBankProgressView;

// The bar of the piggy bank's coins, as the window and the level-complete panel both show it.
PiggyBankProgressView& LayOutPiggyBankProgress(ui::Box parent, const ui::NodeOptions& options);

}  // namespace morvane::economy
