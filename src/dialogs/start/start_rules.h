#pragma once

#include <functional>
#include <memory>

#include "dialogs/start/dialog_helper.h"

namespace morvane::dialogs {

using StartRuleFactory = std::function<std::unique_ptr<IShowIfAvailable>()>;

// Gives a kind of start-of-level window its rule; a feature registers its own at start-up, before the first level. A
// kind that nothing registered has no rule and never takes the turn.
void RegisterStartRule(remote::TypeDialogs type, StartRuleFactory make);

// The rule object of each kind of start-of-level window, or null for a kind without a rule.
std::unique_ptr<IShowIfAvailable> MakeStartRule(remote::TypeDialogs type);

}  // namespace morvane::dialogs
