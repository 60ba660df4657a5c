#pragma once

#include <string>
#include <vector>

#include "economy/boxes/box_product.h"
#include "engine/core/geometry.h"

namespace morvane {
class Node;
}

namespace morvane::economy {

// Measures of the store's items.
inline constexpr float kItemWidth = 500;
inline constexpr float kUsualHeight = 196;
inline constexpr float kBundleHeight = 350;
inline constexpr float kHeadingHeight = 112;
inline constexpr float kMoreOffersHeight = 116;
inline constexpr Vec2 kUsualIcon{0, 14};
// The round no-ads sign fills its square, so it stands lower than a heap of coins to rest on the same shadow.
inline constexpr Vec2 kUsualIconNoAds{0, 4};

// Where goods stand for each number of them, about the middle of their row: in a bundle, and in the bought box.
struct GoodsLayout {
  struct Setting {
    float scale = 1;
    std::vector<Vec2> positions;
    // How wide a good's words may be, in the good's own units, so that they keep off the next good of their row.
    float RoomAt(size_t index) const;
  };
};

struct BundleLayout {
  static int MaxElements();
  // Null for a count without a setting.
  static const GoodsLayout::Setting* Get(int count);
};

// Every count from one to seven goods, the most that a box can hold.
struct BoughtBoxLayout {
  static int MaxElements();
  static const GoodsLayout::Setting* Get(int count);
};

// The parts that items make again and again.
struct StoreItemLayout {
  // A good of a bundle: its icon, and its amount under it, at most `room` wide.
  static Node& BundleGood(Node& parent, BoxValueType type, const std::string& text, Vec2 position, float scale,
                          bool isTime, float room);
};

}  // namespace morvane::economy
