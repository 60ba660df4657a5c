#include "meta/map/label_place.h"

#include <algorithm>

namespace morvane::meta {

std::optional<Vec2> PlaceLabel(Vec2 pin, Vec2 label, const Rect& screen, const LabelSpacing& spacing) {
  const Vec2 half = label / 2.f;
  const Rect room{screen.min + Vec2(spacing.margin), screen.max - Vec2(spacing.margin)};
  if (!screen.Contains(pin)) return std::nullopt;
  Vec2 offset{0, -(spacing.below + half.y)};
  if (pin.y + offset.y - half.y < room.min.y) offset.y = spacing.above + half.y;
  // Sideways by at most half the name, so that one end of it still stands over the pin.
  const float leftmost = room.min.x + half.x - pin.x;
  const float rightmost = std::max(leftmost, room.max.x - half.x - pin.x);
  offset.x = std::clamp(std::clamp(0.f, leftmost, rightmost), -half.x, half.x);
  const Rect placed = Rect::Around(pin + offset, label);
  const bool fits = placed.min.x >= room.min.x && placed.max.x <= room.max.x && placed.min.y >= room.min.y &&
                    placed.max.y <= room.max.y;
  if (!fits) return std::nullopt;
  return offset;
}

}  // namespace morvane::meta
