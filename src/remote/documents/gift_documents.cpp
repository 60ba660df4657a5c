/*
 * Turns the JSON of the gift list, the country gift and the hint cashback into typed data, and
 * draws gifts by weight. A gift list is read from its store products to the gifts of each place,
 * which point to those products, and then to the collection rules. A draw copies a gift out of its
 * place's list, so a tester's values replace what the copy holds and leave the list as it was.
 * Depending on the member, faulty input falls back to a default, drops a list, or throws and so
 * refuses the document.
 */
#include "remote/documents/gift_documents.h"

#include <algorithm>

#include "economy/boxes/purchases_manager.h"
#include "economy/gifts/gifts_place.h"
#include "engine/core/log.h"
#include "engine/util/enums.h"
#include "engine/util/random.h"
#include "engine/util/strings.h"
#include "frame/storage/counters.h"
#include "remote/config/shell_remote_config.h"
#include "remote/documents/document_fields.h"

namespace morvane::remote {
namespace {

using economy::Gift;
using economy::GiftValue;
using economy::GiftValueType;

using namespace remote::fields;

constexpr std::string_view kPlatform = "android";
// A gift's pieces of postcards: far more than all the collections hold, few enough to pay in coins when missing.
constexpr Bounds kPieces{0, 1'000};
constexpr Bounds kCoinsInsteadOfPiece{0, 1'000};

// By name in any letter case, or by number.
GiftValueType ReadType(const Json& json) {
  // A name or number that matches no type ends as Coins, so a misspelt type still yields a value.
  const std::string name = strings::ToLower(json.Text());
  for (const GiftValueType type : EnumValues<GiftValueType>()) {
    if (name == strings::ToLower(EnumName(type)) || json.Int(-1) == static_cast<int>(type)) return type;
  }
  return GiftValueType::Coins;
}

// A positive `unlimit_min` wins over `amount` and marks the value as time: 30 minutes beside an
// amount of 5 gives an Amount of 30 with AmountIsTime set.
GiftValue ReadValue(const Json& json) {
  const int minutes = json["unlimit_min"].Int();
  return {ReadType(json["type"]), minutes > 0 ? minutes : json["amount"].Int(), json["locked"].Bool(), minutes > 0};
}

// The limit follows the unit, so time is tested before the type: a timed value is held to minutes
// whatever it unlocks.
int MostOf(const GiftValue& value) {
  if (value.AmountIsTime) return kMinutes.max;
  return value.GiftValueType == GiftValueType::Collection ? kPieces.max : kAmounts.max;
}

// The free values first; none at all if one is faulty. One that gives more than a gift may, alone or with the values
// of its kind, refuses the document.
std::vector<GiftValue> ReadValues(const Json& json) {
  Gift gift;
  for (const Json& item : json["values"]) {
    const GiftValue value = ReadValue(item);
    if (!value.IsValid()) return {};
    gift.Merge(value);
  }
  // The limits are checked after merging, because values that pass one by one may exceed them
  // together: two of 600 pieces make 1,200, over the 1,000 allowed.
  for (const GiftValue& value : gift.GiftValues) {
    if (value.Amount > MostOf(value)) {
      throw ParseRemoteDataException(fmt::format("A gift gives {} of \"{}\", more than {}.", value.Amount,
                                                 EnumName(value.GiftValueType), MostOf(value)));
    }
  }
  // False sorts before true, and a stable sort keeps the merged order within the free and the
  // locked values.
  std::ranges::stable_sort(gift.GiftValues, {}, &GiftValue::Locked);
  return gift.GiftValues;
}

// The product stays null unless the type is exactly "IAP" and the payments list has the id.
economy::GiftProduct ReadProduct(const Json& json, const GiftPayments& payments) {
  const auto payment = payments.find(json["id_payment"].Text());
  return {json["type"].Text() == "IAP" && payment != payments.end() ? payment->second : nullptr};
}

// The map holds addresses and not copies, so the products must outlive every gift that points to
// them. The first product with a given id is kept.
GiftPayments ParsePayments(const Json& list) {
  GiftPayments payments;
  for (const Json& item : list) {
    const economy::ItemProduct& product = economy::PurchasesManager::ItemProducts().GetItemProduct(
        {item["id"].Text(), item["price"].Text(), item["price_int"].Int()});
    payments.emplace(product.Id, &product);
  }
  return payments;
}

template <class Item>
int TotalWeight(const std::vector<Item>& items) {
  int total = 0;
  for (const Item& item : items) total = frame::AddWithoutOverflow(total, item.Probability);
  return total;
}

// The item that a draw by weight falls on, or the first acceptable one after it, or else the last.
template <class Item>
const Item& Draw(const std::vector<Item>& items, auto isAcceptable) {
  // With weights 20, 30 and 50, a draw of 35 leaves 15, then -15, and so falls on the second item.
  // If that one is not acceptable, the rest stays below zero and the third is taken. The list must
  // not be empty, as the fallback reads its last item; both callers see to that.
  int64_t rest = Random::Shared().Range(0, TotalWeight(items));
  for (const Item& item : items) {
    rest -= item.Probability;
    if (rest < 0 && isAcceptable(item)) return item;
  }
  return items.back();
}

// A static inside the function is built on first use, so setting the override does not depend on
// the order in which files initialize their globals.
std::function<std::optional<std::string>()>& ValuesOverride() {
  static std::function<std::optional<std::string>()> values;
  return values;
}

// A tester may say what every gift holds. This reads the store, so it happens at the draw and not while parsing.
void ApplyTestValues(Gift& gift) {
  const std::optional<std::string> text = ValuesOverride() ? ValuesOverride()() : std::nullopt;
  if (!text) return;
  try {
    auto values = ReadValues(Json::Parse(*text));
    // The gift is changed only once the whole text has been read. An empty or refused list leaves
    // it with the values that were drawn.
    if (!values.empty()) gift.GiftValues = std::move(values);
  } catch (const ParseRemoteDataException& error) {
    log::Warning("The test panel's gift values are refused: {}", error.what());
  }
}

}  // namespace

void SetGiftValuesOverride(std::function<std::optional<std::string>()> values) { ValuesOverride() = std::move(values); }

Gifts::Gifts(const Json& list, const GiftPayments& payments) {
  for (const Json& item : list) {
    _gifts.push_back({ReadValues(item), ReadProduct(item["product"][kPlatform], payments), item["probability"].Int()});
  }
  // An emptied list is how a faulty one shows: IsValid() then turns false and MvGiftListData
  // leaves the place out. An exception from ReadValues is not caught here and ends the whole
  // parse.
  if (!std::ranges::all_of(_gifts, &Gift::IsValid)) _gifts.clear();
}

std::optional<Gift> Gifts::GetGift() const {
  if (_gifts.empty()) return std::nullopt;
  // A single gift needs no draw, and without a positive total there is no range to draw from.
  if (_gifts.size() == 1 || TotalWeight(_gifts) <= 0) return _gifts.front();
  return Draw(_gifts, [](const Gift&) { return true; });
}

CollectionGift::CollectionGift(const Json& json)
    : ExtraCoinsInsteadCollection(ReadInt(json, "extra_coins_instead_collection", kCoinsInsteadOfPiece)) {
  for (const Json& item : json["variants"]) {
    const std::vector<std::string> ids = item["collection_ids"].Texts();
    _variants.push_back({item["random"].Bool(), item["probability"].Int(), ids});
    // The union over all variants, whatever their weight: {a, b} and {b, c} give {a, b, c}.
    CollectionsAvailable.insert(ids.begin(), ids.end());
  }
}

const CollectionGiftVariant* CollectionGift::GetCollectionGiftVariant() const {
  if (TotalWeight(_variants) <= 0) return nullptr;
  const auto namesOne = [](const CollectionGiftVariant& variant) { return !variant.Collections.empty(); };
  const CollectionGiftVariant& drawn = Draw(_variants, namesOne);
  // Draw falls back to the last variant even if it has no collections, hence the second test. The
  // pointer leads into `_variants` and lasts only until this object is assigned anew or destroyed.
  return namesOne(drawn) ? &drawn : nullptr;
}

void MvGiftListData::Parse(const Json& json) {
  const GiftPayments payments = ParsePayments(json["payments"]);
  for (const auto& [place, list] : json["placements_gift_list"].Members()) {
    Gifts gifts(list, payments);
    // A place whose list is invalid is left out, so GetGift serves it from "standard".
    if (!place.empty() && gifts.IsValid()) _placements.insert_or_assign(place, std::move(gifts));
  }
  // Checked after the loop, since "standard" may stand anywhere among the places and may itself
  // have been dropped as invalid.
  if (!_placements.contains(economy::GiftsPlace::Standard)) {
    throw ParseRemoteDataException("The gift list has no valid \"standard\" gifts.");
  }
  GetGiftPauseSec = json["get_gift_pause_sec"].Float();
  CollectionGift = remote::CollectionGift(json["collection_gift"]);
}

std::optional<Gift> MvGiftListData::GetGift(std::string_view giftsPlace) const {
  const auto list = _placements.find(_placements.contains(giftsPlace) ? giftsPlace : economy::GiftsPlace::Standard);
  std::optional<Gift> gift = list != _placements.end() ? list->second.GetGift() : std::nullopt;
  if (gift) ApplyTestValues(*gift);
  return gift;
}

void MvCountryGiftData::Parse(const Json& json) {
  CountryGift = json["country_gift"].Bool();
  SkipItaly = json["skip_italy"].Bool();
  GiftType = json["gift_type"].Text();
}

void MvHintCashBackSettingsData::Parse(const Json& json) {
  for (const Json& entry : json["hint_cashback_settings"]) {
    const auto type = ParseEnum<HintType>(entry["hint_type"].Text());
    if (!type) continue;
    // A later entry for the same hint type empties the list and starts over; entries are not
    // joined.
    std::vector<CashBack>& chances = HintsCashbackSettingsMap[*type] = {};
    for (const Json& item : entry["values"]) {
      const CashBack chance{item["amount"].Int(), item["probability"].Int()};
      // A repeated amount overwrites the chance in its first position: (5, 10), (8, 20), (5, 30)
      // become (5, 30), (8, 20).
      const auto known = std::ranges::find(chances, chance.Amount, &CashBack::Amount);
      (known != chances.end() ? *known : chances.emplace_back()) = chance;
    }
  }
}

}  // namespace morvane::remote
