#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "remote/documents/daily_order_documents.h"

namespace morvane::meta {

// What the player can pay with right now.
struct PaymentMeans {
  int coins = 0;
  bool isVideoLoaded = false;
};

// Draws one of the ways to pay for a shortcut (skipping the wait for an order, or a missed star) by weight, among
// those the player can use now: coins need the price, a video must be loaded, and no button is always possible unless
// `allowNoButton` is false. `roll` is drawn from 0 to the total weight less one; the first variant whose running sum of
// weights reaches it wins. Nothing when no variant can be used.
std::optional<remote::SkipTimeButtonVariantParams> ChooseButtonVariant(
    const std::vector<remote::SkipTimeButtonVariantParams>& variants, PaymentMeans means, bool allowNoButton,
    const std::function<int(int total)>& roll);

// The same with the shared dice, the player's coins and whether a rewarded video is loaded.
std::optional<remote::SkipTimeButtonVariantParams> ChooseButtonVariant(
    const std::vector<remote::SkipTimeButtonVariantParams>& variants, bool allowNoButton);

}  // namespace morvane::meta
