/*
 * Turns a gift into what this player can receive, into a worth in coins, or into a box to credit.
 * GetGiftValid replaces the kinds the player has not met with coins, asking the stocks or the
 * rules that features register through SetGiftValueMet. Pricing and crediting both go through the
 * box value of the same name, and locked and free values are kept apart throughout.
 */
#include "economy/gifts/gift.h"

#include <algorithm>
#include <map>

#include "economy/boxes/box_product.h"
#include "engine/util/enums.h"
#include "frame/storage/game_settings.h"

namespace morvane::economy {
namespace {

// The goods of the same name; postcard pieces have none.
std::optional<BoxValue> ToBoxValue(const GiftValue& value) {
  // Matched by the enumerator's name, so renaming one in either enum cuts the link: the value
  // would then be worth 0 coins and be left out of boxes.
  const auto type = ParseEnum<BoxValueType>(EnumName(value.GiftValueType));
  if (!type) return std::nullopt;
  return BoxValue{*type, value.Amount, value.AmountIsTime};
}

// A stock of -1 marks a kind not yet introduced; 0 is a known kind that has run out.
bool IsIntroduced(const frame::AmountData& stock) { return stock.Amount() != -1; }

std::map<GiftValueType, std::function<bool()>>& MetRules() {
  // Made on first use, so a rule can be registered at any time, even during static initialization.
  static std::map<GiftValueType, std::function<bool()>> rules;
  return rules;
}

}  // namespace

bool GiftValue::IsValidForGenerate() const {
  using enum economy::GiftValueType;
  const frame::LocaleData& owned = frame::GameSettings::Instance().LocaleData;
  switch (GiftValueType) {
    case Coins: return true;
    case Hint: return IsIntroduced(owned.HintLetterData);
    case Pointer: return IsIntroduced(owned.HintPointerData);
    case Lightning: return IsIntroduced(owned.HintLightningData);
    case Spin:
    case Collection:
    case Train: {
      const auto rule = MetRules().find(GiftValueType);
      return rule != MetRules().end() && rule->second();
    }
  }
  return false;
}

void SetGiftValueMet(GiftValueType type, std::function<bool()> isMet) { MetRules()[type] = std::move(isMet); }

void GiftValue::AddAmount(int amount) { Amount = frame::AddWithoutOverflow(Amount, amount); }

int Gift::GetPriceStepSector(const GiftValue& value) {
  const auto goods = ToBoxValue(value);
  return goods ? goods->ToCoins() : 0;
}

std::optional<Gift> Gift::GetGiftValid() const {
  Gift adapted{.GiftProduct = GiftProduct};
  std::vector<GiftValue> unknown;
  for (const GiftValue& value : GiftValues) {
    if (value.IsValid()) (value.IsValidForGenerate() ? adapted.GiftValues : unknown).push_back(value);
  }
  // Done after the known values are in place, so that the coins join an existing coin value with
  // the same lock wherever it stood. An unknown hint worth 60 beside 50 free coins gives 110
  // coins. What is worth nothing is dropped.
  for (const GiftValue& value : unknown) {
    const GiftValue coins{GiftValueType::Coins, GetPriceStepSector(value), value.Locked};
    if (coins.IsValid()) adapted.Merge(coins);
  }
  if (!adapted.IsValid()) return std::nullopt;
  return adapted;
}

int Gift::ToCoins(bool isLocked) const {
  int coins = 0;
  for (const GiftValue& value : GiftValues) {
    if (value.Locked == isLocked && value.IsValidForGenerate()) {
      coins = frame::AddWithoutOverflow(coins, GetPriceStepSector(value));
    }
  }
  return coins;
}

BoxProduct Gift::ToBox(bool isLocked) const {
  BoxProduct box{.ItemProduct = isLocked ? GiftProduct.ItemProduct : nullptr,
                 .TypeCoinsBuyStart = analytics::TypeCoinsBuyStart::Gift};
  for (const GiftValue& value : GiftValues) {
    // Whether the player has met the value is not asked here, unlike in ToCoins.
    const auto goods = ToBoxValue(value);
    if (goods && value.Locked == isLocked) box.AddIntoValue(*goods);
  }
  return box;
}

void Gift::Merge(const GiftValue& value) {
  const auto same = std::ranges::find_if(GiftValues, [&](const GiftValue& held) {
    return held.GiftValueType == value.GiftValueType && held.Locked == value.Locked;
  });
  if (same == GiftValues.end()) return GiftValues.push_back(value);
  same->AddAmount(value.Amount);
}

}  // namespace morvane::economy
