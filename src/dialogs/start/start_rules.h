#pragma once

#include <memory>

#include "dialogs/start/dialog_helper.h"

namespace morvane::dialogs {

// The rule object of each kind of start-of-level window.
std::unique_ptr<IShowIfAvailable> MakeStartRule(remote::TypeDialogs type);

}  // namespace morvane::dialogs
