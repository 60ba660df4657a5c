#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "economy/boxes/box_product.h"
#include "economy/gifts/gift.h"

namespace morvane::engagement::postcards {

class CollectionsModel;
class PartElement;

// The pieces that one gift box holds while it shows, and what becomes of its postcard values.
struct GiftPieces {
  std::shared_ptr<CollectionsModel> model;
  std::vector<PartElement*> pieces;
};

// Picks the pieces of the gift's postcard values, the unlocked ones first, and opens those now. A value that finds
// fewer pieces than it promises shrinks, and each missing piece is paid in coins: the free ones at once, the locked
// ones into the gift's locked coins and `lockedBox`. With `idCollection` the pieces come from that collection only.
GiftPieces PreparePieces(std::string_view giftsPlace, economy::Gift& gift, const economy::BoxProduct& freeBox,
                         economy::BoxProduct& lockedBox, std::string_view idCollection = {});

// Opens the pieces that the gift held under its lock, once the player paid for it.
void OpenLockedPieces(GiftPieces& gift);

// Every piece back to free, as the box goes.
void ReleasePieces(GiftPieces& gift);

}  // namespace morvane::engagement::postcards
