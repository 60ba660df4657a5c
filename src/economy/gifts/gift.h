#pragma once

#include <functional>
#include <optional>
#include <vector>

namespace morvane::economy {

struct BoxProduct;
struct ItemProduct;

// A Collection is postcard pieces, which are never credited as a stock.
enum class GiftValueType { Coins, Hint, Pointer, Lightning, Collection, Spin, Train };

// One of the things in a gift: `GiftValue{GiftValueType::Hint, 2}`.
struct GiftValue {
  bool IsValid() const { return Amount > 0; }
  // Whether the player has met this kind of thing yet.
  bool IsValidForGenerate() const;
  void AddAmount(int amount);

  economy::GiftValueType GiftValueType = economy::GiftValueType::Coins;
  int Amount = 0;
  // Given only once the gift's product has opened it.
  bool Locked = false;
  // The amount is minutes of unlimited use.
  bool AmountIsTime = false;

  bool operator==(const GiftValue&) const = default;
};

// Whether the player has met the values of a type that a feature owns (the spins of the wheel, the collections'
// pieces, the trains); without a rule, a value of such a type is never generated.
void SetGiftValueMet(GiftValueType type, std::function<bool()> isMet);

enum class GiftProductType { Rewarded, IAP };

// What opens the locked values: a store product, or else a video.
struct GiftProduct {
  economy::GiftProductType GiftProductType() const {
    return ItemProduct ? economy::GiftProductType::IAP : economy::GiftProductType::Rewarded;
  }

  const economy::ItemProduct* ItemProduct = nullptr;
};

// A small bundle that the game hands out: `Gift{{{GiftValueType::Coins, 50}}}`. A copy is a gift of its own.
struct Gift {
  // The worth in coins, at today's hint prices.
  static int GetPriceStepSector(const GiftValue& value);

  bool IsValid() const { return !GiftValues.empty(); }
  // The gift as this player gets it: what they have not met yet is paid in coins. None if nothing is left.
  std::optional<Gift> GetGiftValid() const;
  // The worth of the locked or the free values that the player has met.
  int ToCoins(bool isLocked) const;
  // The locked or the free values, to be credited. The locked box is offered as the gift's product.
  BoxProduct ToBox(bool isLocked) const;
  // Adds to the first value of the same type and lock, or else at the end.
  void Merge(const GiftValue& value);

  // In the order in which they are shown.
  std::vector<GiftValue> GiftValues;
  economy::GiftProduct GiftProduct;
  // Its weight in the list of its place.
  int Probability = 0;
};

}  // namespace morvane::economy
