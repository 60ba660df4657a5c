#pragma once

#include <functional>
#include <optional>
#include <string>

#include "economy/boxes/box_product.h"
#include "presentation/vfx/vfx_type.h"

namespace morvane::economy {

// A good whose stock a feature keeps (the trains): what the shared places that price, credit, count and show goods
// need of it. A type that no feature registers is worth nothing and is never credited.
struct FeatureGood {
  // The coins that one piece, or one minute of unlimited use, is worth at today's prices.
  std::function<int()> priceOfOne;
  // Stores the amount, or with `IsTime` as many minutes of unlimited use.
  std::function<void(const BoxValue& value)> credit;
  // The booster counter that its prizes fly to, with its icon; none without `counter`.
  std::optional<presentation::VfxType> counter;
  std::string icon;
  // The stock that the counter shows.
  std::function<int()> amount;
  // What the counter shows in place of the stock while this is not empty (the time left of unlimited use).
  std::function<std::string()> counterText;
};

void RegisterGood(BoxValueType type, FeatureGood good);
const FeatureGood* FindGood(BoxValueType type);
// The good whose counter this is.
const FeatureGood* FindGoodOfCounter(presentation::VfxType counter);
// In the order in which they were registered.
void ForEachGood(const std::function<void(BoxValueType type, const FeatureGood& good)>& visit);

}  // namespace morvane::economy
