/*
 * Looks up, merges and prices the values of a box. The worth of a piece is read from the remote
 * configuration or the registered good at each call, so the same box can be worth a different sum
 * later. Worths and totals are kept within the range of int.
 */
#include "economy/boxes/box_product.h"

#include <algorithm>
#include <limits>

#include "economy/boxes/feature_goods.h"
#include "frame/localization/number_format.h"
#include "frame/storage/counters.h"
#include "frame/timers/timer_text_view.h"
#include "remote/config/remote_configs_manager.h"

namespace morvane::economy {
namespace {

// A coin is the unit, and a spin is priced like a hint. NoAds, and a good without a price
// function, give 0 and so add nothing to a total.
int PriceOfOne(BoxValueType type) {
  const auto& config = remote::Config();
  switch (type) {
    case BoxValueType::Coins: return 1;
    case BoxValueType::Hint:
    case BoxValueType::Spin: return config.MvHintCost.Value();
    case BoxValueType::Pointer: return config.MvPointerHintCost.Value();
    case BoxValueType::Lightning: return config.MvLightningHintCost.Value();
    case BoxValueType::NoAds: break;
    case BoxValueType::Train: {
      const FeatureGood* good = FindGood(type);
      return good && good->priceOfOne ? good->priceOfOne() : 0;
    }
  }
  return 0;
}

}  // namespace

// Multiplied in 64 bits and then clamped: 50,000 pieces at 100,000 coins would be 5,000,000,000
// and come back as 2,147,483,647.
int BoxValue::ToCoins() const {
  using Limits = std::numeric_limits<int>;
  return static_cast<int>(std::clamp<int64_t>(int64_t{Amount} * PriceOfOne(Type), Limits::min(), Limits::max()));
}

std::string BoxProduct::IntToStringFormat(int value) {
  return value < 0 ? std::to_string(value) : frame::GroupedNumber(value);
}

bool BoxProduct::HasValue(BoxValueType type) const { return std::ranges::count(Values, type, &BoxValue::Type) > 0; }

BoxValue BoxProduct::GetValue(BoxValueType type) const {
  const auto found = std::ranges::find(Values, type, &BoxValue::Type);
  return found != Values.end() ? *found : BoxValue{type};
}

std::string BoxProduct::GetValueToString(BoxValueType type) const {
  const BoxValue value = GetValue(type);
  // Minutes become seconds here, 90 turning into 5400. The widening comes before the
  // multiplication, since an int would overflow above 35,791,394 minutes.
  return value.IsTime ? frame::LargestUnitTime(int64_t{value.Amount} * 60) : IntToStringFormat(value.Amount);
}

std::string BoxProduct::GetAdditionalValue(AdditionalValueType type) const {
  const auto found = AdditionalValues.find(type);
  return found != AdditionalValues.end() ? found->second : "";
}

// Merging keeps to one entry for each type, which the lookups rely on as they stop at the first
// match. Adding 5 to a held 3 leaves a single entry of 8.
void BoxProduct::AddIntoValue(const BoxValue& value) {
  const auto held = std::ranges::find(Values, value.Type, &BoxValue::Type);
  if (held == Values.end()) return Values.push_back(value);
  held->Amount = frame::AddWithoutOverflow(held->Amount, value.Amount);
}

int BoxProduct::ValuesToCoins() const {
  int coins = 0;
  // A single worth may already sit at the limit of int, so a plain sum could overflow.
  for (const BoxValue& value : Values) coins = frame::AddWithoutOverflow(coins, value.ToCoins());
  return coins;
}

}  // namespace morvane::economy
