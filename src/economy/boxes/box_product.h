#pragma once

#include <map>
#include <string>
#include <vector>

#include "analytics/reports/purchase_reports.h"
#include "analytics/reports/resource_type.h"

namespace morvane::economy {

struct ItemProduct;

enum class BoxValueType { Coins, NoAds, Hint, Pointer, Lightning, Spin, Train };

enum class AdditionalValueType {
  FreeCountMoney,  // The coins that an offer is compared with.
  Benefit,         // The percentage on its sticker.
  CoinsBefore,     // The balance when the box was chosen.
  Index,           // Its step on the price ladder.
  BannerId,        // The banner that it came from.
};

struct BoxValue {
  // At today's hint prices. Minutes count like pieces.
  int ToCoins() const;

  BoxValueType Type = BoxValueType::Coins;
  int Amount = 0;
  // The amount is minutes of unlimited use.
  bool IsTime = false;

  bool operator==(const BoxValue&) const = default;
};

// Anything that the game grants or offers: goods, at most one entry of each type, and what the reports say of them.
// A copy is a box of its own.
struct BoxProduct {
  // "999", and "16,500" or "16.500" as the language of play writes it; a negative value plainly.
  static std::string IntToStringFormat(int value);

  bool HasValue(BoxValueType type) const;
  // An amount of 0 for a type that it does not hold.
  BoxValue GetValue(BoxValueType type) const;
  std::string GetValueToString(BoxValueType type) const;
  // Empty when it has none.
  std::string GetAdditionalValue(AdditionalValueType type) const;
  // A type that is there already keeps its place and its time flag.
  void AddIntoValue(const BoxValue& value);
  int ValuesToCoins() const;

  // Null for a box that is only ever granted.
  const economy::ItemProduct* ItemProduct = nullptr;
  // In the order in which they are credited.
  std::vector<BoxValue> Values;
  std::map<AdditionalValueType, std::string> AdditionalValues;
  analytics::ResourceType ResourceType = analytics::ResourceType::Ignore;
  analytics::TypeCoinsBuyStart TypeCoinsBuyStart = analytics::TypeCoinsBuyStart::Store;
};

}  // namespace morvane::economy
