/*
 * Turns the postcard values of a gift into actual pieces, and pays coins for those that cannot be
 * found. PreparePieces asks the model for one piece per promised unit, opens the unlocked ones at
 * once and then corrects the gift's amounts. The locked pieces stay held, marked by their Use,
 * until OpenLockedPieces opens them. ReleasePieces ends the hold in either case, so it has to
 * follow every preparation.
 */
#include "engagement/postcards/postcards_gift.h"

#include <algorithm>

#include "analytics/reports/collection_reports.h"
#include "economy/boxes/apply_values_helper.h"
#include "engagement/postcards/collections.h"
#include "remote/config/remote_configs_manager.h"
#include "remote/documents/gift_documents.h"

namespace morvane::engagement::postcards {
namespace {

using economy::Gift;
using economy::GiftValue;
using economy::GiftValueType;

constexpr size_t kMostValuesForExtraCoins = 5;
constexpr int64_t kMostCoins = 1'000'000;

// Opens the pieces of one use and reports each collection that changed, once, in the order first met.
void Mark(GiftPieces& gift, UsePartElementType use) {
  // Several pieces often belong to one collection, so the reports wait until all pieces are open.
  // Each report then carries the collection's final state.
  std::vector<Collection*> changed;
  for (PartElement* piece : gift.pieces) {
    if (piece->Use != use) continue;
    gift.model->GetCollections().SetOpened(*piece, true);
    Collection* collection = &piece->GetElement().GetPackage().GetCollection();
    if (std::ranges::find(changed, collection) == changed.end()) changed.push_back(collection);
  }
  for (const Collection* collection : changed) {
    analytics::ChangeCollectionReportEvent::Send(collection->Id(), collection->ToString());
  }
}

void PayMissing(Gift& gift, int count, bool locked, const economy::BoxProduct& freeBox,
                economy::BoxProduct& lockedBox) {
  if (count <= 0) return;
  const auto document = remote::Config().MvGiftList.Data();
  const int each = document ? document->CollectionGift.ExtraCoinsInsteadCollection : 0;
  // The document holds both within bounds; what it pays stops at the most coins a gift may give all the same.
  const int coins = static_cast<int>(std::clamp<int64_t>(int64_t{count} * each, 0, kMostCoins));
  // The coins join a value with the same lock, so that free coins never end up behind the lock,
  // nor locked ones outside it.
  auto value = std::ranges::find_if(gift.GiftValues, [locked](const GiftValue& value) {
    return value.GiftValueType == GiftValueType::Coins && value.Locked == locked;
  });
  if (value == gift.GiftValues.end()) {
    if (gift.GiftValues.size() > kMostValuesForExtraCoins) return;
    gift.GiftValues.push_back({.GiftValueType = GiftValueType::Coins, .Amount = 0, .Locked = locked});
    // Adding to the vector may move its storage, which makes the old iterator useless; it is taken
    // again from the end.
    value = gift.GiftValues.end() - 1;
  }
  value->AddAmount(coins);
  if (locked) {
    lockedBox.AddIntoValue({.Type = economy::BoxValueType::Coins, .Amount = coins});
    return;
  }
  economy::BoxProduct paid{.Values = {{.Type = economy::BoxValueType::Coins, .Amount = coins}}};
  // The payment goes out in a box of its own, since freeBox is read-only here, but it is booked
  // under the same resource type.
  paid.ResourceType = freeBox.ResourceType;
  economy::ApplyValuesHelper::ApplyBoxProduct(paid, false, true);
}

}  // namespace

GiftPieces PreparePieces(std::string_view giftsPlace, Gift& gift, const economy::BoxProduct& freeBox,
                         economy::BoxProduct& lockedBox, std::string_view idCollection) {
  GiftPieces result{.model = CollectionsModel::Current()};
  // These point into gift.GiftValues, so nothing may be added to or erased from that vector until
  // the loop over them below is done.
  std::vector<GiftValue*> values;
  for (GiftValue& value : gift.GiftValues) {
    if (value.GiftValueType == GiftValueType::Collection && !value.Locked) values.push_back(&value);
  }
  for (GiftValue& value : gift.GiftValues) {
    if (value.GiftValueType == GiftValueType::Collection && value.Locked) values.push_back(&value);
  }
  if (values.empty()) return result;

  std::vector<UsePartElementType> uses;
  for (const GiftValue* value : values) {
    uses.insert(uses.end(), std::max(value->Amount, 0),
                value->Locked ? UsePartElementType::BusyLock : UsePartElementType::BusyWithoutLock);
  }
  result.pieces = result.model->GetPartElements(giftsPlace, std::move(uses), idCollection);
  Mark(result, UsePartElementType::BusyWithoutLock);

  // Deals the found pieces out in the order of the values. Say 2 are promised free and 3 locked,
  // and 4 are found: the free value keeps its 2, the locked one shrinks to 2, and 1 locked piece
  // is paid in coins.
  int found = static_cast<int>(result.pieces.size());
  int missingFree = 0;
  int missingLocked = 0;
  for (GiftValue* value : values) {
    if (found >= value->Amount) {
      found -= value->Amount;
      continue;
    }
    (value->Locked ? missingLocked : missingFree) += value->Amount - found;
    value->Amount = found;
    found = 0;
  }
  std::erase_if(gift.GiftValues, [](const GiftValue& value) {
    return value.GiftValueType == GiftValueType::Collection && value.Amount <= 0;
  });
  PayMissing(gift, missingFree, false, freeBox, lockedBox);
  PayMissing(gift, missingLocked, true, freeBox, lockedBox);
  return result;
}

void OpenLockedPieces(GiftPieces& gift) {
  // Before the first box, and after a release, there is no model and nothing to open.
  if (gift.model) Mark(gift, UsePartElementType::BusyLock);
}

void ReleasePieces(GiftPieces& gift) {
  for (PartElement* piece : gift.pieces) piece->Use = UsePartElementType::Free;
  gift.pieces.clear();
  gift.model.reset();
}

}  // namespace morvane::engagement::postcards
