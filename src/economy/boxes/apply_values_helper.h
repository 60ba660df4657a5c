#pragma once

#include <functional>

#include "economy/boxes/box_product.h"

namespace morvane::economy {

// The one way in which a box reaches the player.
struct ApplyValuesHelper {
  // Stores and reports the goods. The counters on screen are left as they were, for a presentation to count up;
  // `isRefreshReceptionsView` first brings the booster counters up to date, so that they start from the right figure.
  // `isChangeMaxPaymentIndex` records the box as a purchase. The box loses its NoAds if advertising is off already.
  static void ApplyBoxProduct(BoxProduct& box, bool isChangeMaxPaymentIndex, bool isRefreshReceptionsView);
  // A feature hears of every box once its goods are credited and saved, before the purchase is counted.
  static void OnApplied(std::function<void(const BoxProduct&)> listener);
};

}  // namespace morvane::economy
