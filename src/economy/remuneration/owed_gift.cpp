/*
 * Writes an owed gift as JSON text, reads it back, and keeps one such text under a single storage
 * key. ToText and OwedGiftFromText share their member names and enum names, so a change to one
 * side needs the same change on the other, or saves lose that part. Reading is lenient with
 * details: a value that does not read is dropped and an unknown box or resource gets a default,
 * while text that is no JSON object, or has no place, gives none.
 */
#include "economy/remuneration/owed_gift.h"

#include "economy/boxes/item_products.h"
#include "economy/boxes/purchases_manager.h"
#include "engine/core/log.h"
#include "engine/io/json.h"
#include "engine/util/enums.h"
#include "frame/storage/storage.h"

namespace morvane::economy {
namespace {

// A new key: a save from before it holds none, and owes nothing.
constexpr std::string_view kOwedGiftKey = "owed_gift";

// The type goes out by name rather than by number, so reordering the enum leaves saves readable,
// while renaming an entry makes its values drop out on reading.
Json ToJson(const GiftValue& value) {
  return Json::Object({{"type", EnumName(value.GiftValueType)},
                       {"amount", value.Amount},
                       {"locked", value.Locked},
                       {"time", value.AmountIsTime}});
}

std::optional<GiftValue> ValueFrom(const Json& json) {
  const std::optional<GiftValueType> type = ParseEnum<GiftValueType>(json["type"].Text());
  const int amount = json["amount"].Int();
  // An amount of 0 or less counts as unreadable too. Only this value is lost: the caller skips it
  // and goes on with the next.
  if (!type || amount <= 0) return std::nullopt;
  return GiftValue{
      .GiftValueType = *type, .Amount = amount, .Locked = json["locked"].Bool(), .AmountIsTime = json["time"].Bool()};
}

}  // namespace

std::string ToText(const OwedGift& owed) {
  std::vector<Json> values;
  for (const GiftValue& value : owed.gift.GiftValues) values.push_back(ToJson(value));
  std::vector<Json::Member> members{{"place", owed.place},
                                    {"resource", EnumName(owed.resourceType)},
                                    {"box", EnumName(owed.boxType)},
                                    {"credited", owed.credited},
                                    {"values", Json::Array(std::move(values))}};
  // The gift holds only a pointer, which means nothing in a later run, so the fields needed to
  // find the product again are written instead.
  if (const ItemProduct* product = owed.gift.GiftProduct.ItemProduct) {
    members.emplace_back("product", Json::Object({{"id", product->Id},
                                                  {"price", product->Price},
                                                  {"price_int", product->PriceInt},
                                                  {"type", EnumName(product->ProductType)}}));
  }
  return Json::Object(std::move(members)).Dump();
}

std::optional<OwedGift> OwedGiftFromText(std::string_view text) {
  const std::optional<Json> json = Json::TryParse(text);
  if (!json || !json->IsObject()) return std::nullopt;
  const auto resource = ParseEnum<analytics::ResourceType>((*json)["resource"].Text());
  const auto box = ParseEnum<BoxSkeletonType>((*json)["box"].Text());
  OwedGift owed{.place = (*json)["place"].Text(),
                .resourceType = resource.value_or(analytics::ResourceType::Ignore),
                .boxType = box.value_or(BoxSkeletonType::YellowGift),
                .credited = (*json)["credited"].Bool()};
  if (owed.place.empty()) return std::nullopt;
  for (const Json& item : (*json)["values"]) {
    if (const std::optional<GiftValue> value = ValueFrom(item)) owed.gift.GiftValues.push_back(*value);
  }
  // Without an id the gift simply has no product. Otherwise the gift keeps the address of what the
  // lookup returns, so that product has to outlive the gift.
  if (const Json product = (*json)["product"]; product.IsObject() && !product["id"].Text().empty()) {
    owed.gift.GiftProduct.ItemProduct = &PurchasesManager::ItemProducts().GetItemProduct(
        {.Id = product["id"].Text(),
         .Price = product["price"].Text(),
         .PriceInt = product["price_int"].Int(),
         .ProductType = ParseEnum<ProductType>(product["type"].Text()).value_or(ProductType::Consumable)});
  }
  return owed;
}

std::optional<OwedGift> StoredOwedGift() {
  if (!frame::Storage::HasKey(kOwedGiftKey)) return std::nullopt;
  const std::string text = frame::Storage::GetString(kOwedGiftKey, "");
  std::optional<OwedGift> owed = OwedGiftFromText(text);
  // Deleting the bad text means the warning comes once, and the next call finds no key.
  if (!owed) {
    log::Warning("The owed gift {:?} does not read, and is forgotten.", text);
    frame::Storage::DeleteKey(kOwedGiftKey);
  }
  return owed;
}

// There is room for one gift only: storing a second replaces the first.
void StoreOwedGift(const std::optional<OwedGift>& owed) {
  if (owed) {
    frame::Storage::SetString(kOwedGiftKey, ToText(*owed));
  } else if (frame::Storage::HasKey(kOwedGiftKey)) {
    frame::Storage::DeleteKey(kOwedGiftKey);
  }
}

}  // namespace morvane::economy
