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

// What the start rules and the tutorials ask of the features, which answer for themselves: a feature's start window is
// due and comes in place of the level's tutorial; a feature keeps the daily level's offer away; the tutorial of a
// kitchen button is due. Any feature's word holds; without one, none does.
enum class FeatureActivity { StartWindowInsteadOfTutorial, HoldsDailyOffer, KitchenButtonTutorialDue };
void AddFeatureActivity(FeatureActivity activity, std::function<bool()> isActive);
bool IsFeatureActive(FeatureActivity activity);

}  // namespace morvane::dialogs
