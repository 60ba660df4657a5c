#pragma once

#include <span>
#include <vector>

#include "engine/scene/node.h"

namespace morvane {

// A visible node with everything that it inherits worked out.
struct DrawItem {
  static constexpr int kNoMask = -1;

  Node* node = nullptr;
  Transform transform;
  Rect rect;  // In local space.
  Rect clip;  // In world space.
  float alpha = 1;
  int mask = kNoMask;  // The innermost mask over it, as an index for DrawOrder::Mask.
  bool grey = false;
  bool takesInput = true;
  Sorting sorting;
  int sequence = 0;
};

// The tree flattened from back to front: what the renderer draws, input hits and the driver lists. It is valid until
// nodes are next destroyed, and allocates nothing once it has grown to the scene's size.
class DrawOrder {
 public:
  // Collects `root`, even a hidden one, and whatever is active and visible below it.
  void Collect(Node& root);

  std::span<const DrawItem> Items() const { return _items; }
  // A masking node; its own `mask` is the next one out.
  const DrawItem& Mask(int index) const { return _masks[index]; }

 private:
  static constexpr size_t kFewSortings = 8;

  void Visit(Node& node, const DrawItem& parent);
  void Sort();

  std::vector<DrawItem> _items;
  std::vector<DrawItem> _masks;
  // Kept from frame to frame for the sorting, as the items are.
  std::vector<Sorting> _sortings;
  std::vector<DrawItem> _sorted;
};

}  // namespace morvane
