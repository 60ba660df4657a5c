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

// What a feature tells the other rules of itself: the weekly event's start window is due, or a running event keeps
// the daily level's offer away, or the postcards' tutorial of the kitchen's button is due. Without a feature's word
// none holds.
enum class FeatureActivity { EventStartWindowDue, EventHoldsDailyOffer, PostcardsInKitchenDue };
void SetFeatureActivity(FeatureActivity activity, std::function<bool()> isActive);
bool IsFeatureActive(FeatureActivity activity);

}  // namespace morvane::dialogs
