#pragma once

#include <string>
#include <string_view>

#include "economy/boxes/box_product.h"
#include "economy/store/store_settings_data.h"
#include "engine/core/color.h"

namespace morvane::economy {

// The store's own look for what the document names only by kind: pictures, colours and stickers.
struct LocalStoreConfig {
  struct Colors {
    Color bgColor;
    Color containerColor;
    Color stickerColor;
  };
  struct StickerParams {
    std::string_view sticker;
    // The text's key.
    std::string_view text;
  };

  // The big picture of an item that gives one kind of goods.
  static std::string_view GetDefaultItemImage(BoxValueType type);
  // The small icon of a good inside a bundle, and in the bought box.
  static std::string_view GetGoodsIcon(BoxValueType type);
  static const Colors& GetDefaultColors(StoreItemType type);
  static const StickerParams& GetStickerParams(StickerType type);
  static std::string_view GetBundleImage(BundleImageType type);
  static constexpr int kHeadingSkinCount = 5;
  static std::string_view HeadingSkin(int index);
};

}  // namespace morvane::economy
