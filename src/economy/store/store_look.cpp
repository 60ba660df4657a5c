/*
 * Maps the kinds named in the store's document to sprite names, colours, text keys and skins. Each
 * kind has a constant table indexed by the enum's numeric value, and the public getters all go
 * through Lookup, which also handles values outside a table. Nothing here changes at run time, so
 * the returned references and views stay valid for the whole run.
 */
#include "economy/store/store_look.h"

#include <array>

namespace morvane::economy {
namespace {

// The order must follow BoxValueType, and kGoodsIcons below must keep the same order. An entry put
// in the middle of only one of them would give goods the wrong picture in that place.
constexpr std::array kItemImages{"store/goods_coins",   "store/goods_no_ads",    "store/goods_hint",
                                 "store/goods_pointer", "store/goods_lightning", "store/goods_spin",
                                 "store/goods_train"};
constexpr std::array kGoodsIcons{"prizes/coins",     "prizes/remove_ads", "prizes/hint", "prizes/pointer",
                                 "prizes/lightning", "prizes/spin",       "prizes/train"};

// Cream cards on the wooden frame; the bundles and the piggy bank stand out warmer.
constexpr std::array kColors{
    LocalStoreConfig::Colors{Color::Hex(0xFFF6E0), Color::Hex(0xF6DDB0), Color::Hex(0xD9382B)},  // Usual
    LocalStoreConfig::Colors{Color::Hex(0xFFE9B8), Color::Hex(0xFBD27A), Color::Hex(0xD9382B)},  // Bundle
    LocalStoreConfig::Colors{Color::Hex(0xFFFFFF), Color::Hex(0xFFFFFF), Color::Hex(0xFFFFFF)},  // Heading
    LocalStoreConfig::Colors{Color::Hex(0xFFF6E0), Color::Hex(0xF6DDB0), Color::Hex(0x2A8FD4)},  // MoreOffers
    LocalStoreConfig::Colors{Color::Hex(0xFFE3E8), Color::Hex(0xFBC3CF), Color::Hex(0xD9382B)},  // PiggyBank
};

// The entries follow StickerType by position. The first stands for no sticker and has no text key;
// SetStickers hides the ribbon for None and does not look it up.
constexpr std::array kStickers{
    LocalStoreConfig::StickerParams{"store/sticker_none", ""},
    LocalStoreConfig::StickerParams{"store/sticker_most_popular", "store_sticker_most_popular"},
    LocalStoreConfig::StickerParams{"store/sticker_limited_time", "store_sticker_limited_time"},
    LocalStoreConfig::StickerParams{"store/sticker_great_deal", "store_sticker_great_deal"},
    LocalStoreConfig::StickerParams{"store/sticker_best", "store_sticker_best"},
    LocalStoreConfig::StickerParams{"store/sticker_only_one_chance", "store_sticker_only_one_chance"},
    LocalStoreConfig::StickerParams{"store/sticker_ones_per_day", "store_sticker_ones_per_day"},
    LocalStoreConfig::StickerParams{"store/sticker_limited_edition", "store_sticker_limited_edition"},
};

constexpr std::array kBundleImages{"store/bundle_super",     "store/bundle_remove_ads", "store/bundle_mega",
                                   "store/bundle_fantastic", "store/bundle_epic",       "store/bundle_legendary"};

// The number of entries has to agree with kHeadingSkinCount in the header, which is what the index
// is chosen against.
constexpr std::array kHeadingSkins{"tomato", "basil", "sky", "cheese", "wood"};

// A kind that the table lacks takes its first entry.
template <class Table>
const auto& Lookup(const Table& table, auto type) {
  // The cast also covers negative numbers: -1 becomes a huge unsigned value, fails the size check
  // and gives the first entry. HeadingSkin passes a plain int, so it relies on this; index 5 gives
  // "tomato" as well.
  const auto index = static_cast<size_t>(type);
  return index < table.size() ? table[index] : table.front();
}

}  // namespace

std::string_view LocalStoreConfig::GetDefaultItemImage(BoxValueType type) { return Lookup(kItemImages, type); }
std::string_view LocalStoreConfig::GetGoodsIcon(BoxValueType type) { return Lookup(kGoodsIcons, type); }
const LocalStoreConfig::Colors& LocalStoreConfig::GetDefaultColors(StoreItemType type) { return Lookup(kColors, type); }
const LocalStoreConfig::StickerParams& LocalStoreConfig::GetStickerParams(StickerType type) {
  return Lookup(kStickers, type);
}
std::string_view LocalStoreConfig::GetBundleImage(BundleImageType type) { return Lookup(kBundleImages, type); }
std::string_view LocalStoreConfig::HeadingSkin(int index) { return Lookup(kHeadingSkins, index); }

}  // namespace morvane::economy
