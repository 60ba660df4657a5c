#pragma once

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "economy/gifts/gift.h"
#include "remote/documents/base_data_remote_config.h"

namespace morvane::remote {

// The store products that a gift list names, by id.
using GiftPayments = std::map<std::string, const economy::ItemProduct*>;

// A tester's own list of what every gift holds, as the documents write a gift's values; none while it gives nothing.
void SetGiftValuesOverride(std::function<std::optional<std::string>()> values);

// The gifts of one place. One faulty gift spoils the list.
class Gifts {
 public:
  Gifts(const Json& list, const GiftPayments& payments);

  bool IsValid() const { return !_gifts.empty(); }
  // Draws one by weight; the first if there are no weights.
  std::optional<economy::Gift> GetGift() const;

 private:
  std::vector<economy::Gift> _gifts;
};

struct CollectionGiftVariant {
  bool IsRandom = false;
  int Probability = 0;
  std::vector<std::string> Collections;
};

// The rules for gifts of postcard pieces.
class CollectionGift {
 public:
  explicit CollectionGift(const Json& json = {});

  // Draws one by weight. A variant without collections passes its turn on to the next. May be null.
  const CollectionGiftVariant* GetCollectionGiftVariant() const;

  // For each piece that a gift promises and cannot give.
  int ExtraCoinsInsteadCollection = 0;
  std::set<std::string> CollectionsAvailable;

 private:
  std::vector<CollectionGiftVariant> _variants;
};

// What the game gives, and where.
class MvGiftListData : public BaseDataRemoteConfig {
 public:
  // Refuses a document without a sound "standard" list.
  void Parse(const Json& json) override;

  // Draws from the place's list, or from "standard" if it has none.
  std::optional<economy::Gift> GetGift(std::string_view giftsPlace) const;

  // How long a box waits for a tap before it opens by itself.
  float GetGiftPauseSec = 0;
  remote::CollectionGift CollectionGift;

 private:
  std::map<std::string, Gifts, std::less<>> _placements;
};

// The gift for a country's last town.
struct MvCountryGiftData : BaseDataRemoteConfig {
  void Parse(const Json& json) override;

  bool CountryGift = false;
  // Withholds it in the first levels.
  bool SkipItaly = false;
  // The place that it is drawn from.
  std::string GiftType;
};

// How many coins a hint leaves on the board.
struct MvHintCashBackSettingsData : BaseDataRemoteConfig {
  enum class HintType { Hint, Pointer, Lightning };

  struct CashBack {
    int Amount = 0;
    int Probability = 0;
  };

  void Parse(const Json& json) override;

  // Each amount once, in the document's order.
  std::map<HintType, std::vector<CashBack>> HintsCashbackSettingsMap;
};

}  // namespace morvane::remote
