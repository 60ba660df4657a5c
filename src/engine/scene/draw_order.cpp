#include "engine/scene/draw_order.h"

#include <algorithm>
#include <tuple>

#include "engine/scene/graphic.h"

namespace morvane {
namespace {

constexpr Rect kUnclipped{Vec2(-1e6f), Vec2(1e6f)};

bool IsBehind(const DrawItem& a, const DrawItem& b) {
  return std::tie(a.sorting, a.sequence) < std::tie(b.sorting, b.sequence);
}

}  // namespace

void DrawOrder::Collect(Node& root) {
  _items.clear();
  _masks.clear();
  DrawItem outside{.clip = kUnclipped};
  if (const Node* parent = root.Parent()) {
    outside.transform = parent->WorldTransform();
    outside.rect = parent->LocalRect();
  }
  Visit(root, outside);
  if (!std::ranges::is_sorted(_items, IsBehind)) Sort();
}

// The items stand in the tree's order, so those of one sorting need only be kept together, from the lowest sorting
// up: each large item is moved once, where a sort would move it many times. A frame holds a handful of sortings; one
// with many is sorted outright.
void DrawOrder::Sort() {
  _sortings.clear();
  for (const DrawItem& item : _items) {
    if (std::ranges::find(_sortings, item.sorting) != _sortings.end()) continue;
    if (_sortings.size() == kFewSortings) {
      std::ranges::sort(_items, IsBehind);
      return;
    }
    _sortings.push_back(item.sorting);
  }
  std::ranges::sort(_sortings);
  _sorted.clear();
  for (const Sorting& sorting : _sortings) {
    for (const DrawItem& item : _items) {
      if (item.sorting == sorting) _sorted.push_back(item);
    }
  }
  std::swap(_items, _sorted);
}

void DrawOrder::Visit(Node& node, const DrawItem& parent) {
  const Placement& placement = node._placement;
  const Vec2 position = placement.AnchorIn(parent.rect) + placement.position;
  DrawItem item{
      .node = &node,
      .transform = parent.transform * Transform::From(position, node._rotation, node._scale),
      .rect = placement.LocalRectIn(parent.rect),
      .clip = node._sorting ? kUnclipped : parent.clip,
      .alpha = node._ignoresParentAlpha ? node._alpha : node._alpha * parent.alpha,
      .mask = node._sorting ? DrawItem::kNoMask : parent.mask,
      .grey = node._grey || parent.grey,
      .takesInput = node._takesInput && parent.takesInput,
      .sorting = node._sorting.value_or(parent.sorting),
      .sequence = static_cast<int>(_items.size()),
  };
  _items.push_back(item);

  if (node._graphic && node._graphic->IsMask()) {
    _masks.push_back(item);
    item.mask = static_cast<int>(_masks.size()) - 1;
  }
  if (node._clipsChildren) item.clip = item.clip.Intersection(item.transform.Bounds(item.rect));
  for (const auto& child : node._children) {
    if (child->_active && child->_visible) Visit(*child, item);
  }
}

}  // namespace morvane
