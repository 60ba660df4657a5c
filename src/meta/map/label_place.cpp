#include "meta/map/label_place.h"

#include <algorithm>

namespace morvane::meta {
namespace {

bool Overlap(const Rect& a, const Rect& b) {
  return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

}  // namespace

std::optional<Vec2> PlaceLabel(Vec2 pin, Vec2 label, const Rect& screen, const LabelSpacing& spacing, bool over) {
  const Vec2 half = label / 2.f;
  const Rect room{screen.min + Vec2(spacing.margin), screen.max - Vec2(spacing.margin)};
  if (!screen.Contains(pin)) return std::nullopt;
  const float under = -(spacing.below + half.y);
  const float above = spacing.above + half.y;
  Vec2 offset{0, over ? above : under};
  if (over && pin.y + offset.y + half.y > room.max.y) offset.y = under;
  if (!over && pin.y + offset.y - half.y < room.min.y) offset.y = above;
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

std::vector<std::optional<Vec2>> PlaceLabels(std::span<const Vec2> pins, std::span<const Vec2> labels,
                                             const Rect& screen, const LabelSpacing& spacing,
                                             std::span<const Rect> blocked) {
  std::vector<Rect> taken(blocked.begin(), blocked.end());
  for (const Vec2 pin : pins) {
    taken.push_back({pin - Vec2(spacing.pin.x / 2, 0), pin + Vec2(spacing.pin.x / 2, spacing.pin.y)});
  }
  std::vector<std::optional<Vec2>> placed(pins.size());
  for (size_t i = 0; i < pins.size(); ++i) {
    for (const bool over : {false, true}) {
      const std::optional<Vec2> offset = PlaceLabel(pins[i], labels[i], screen, spacing, over);
      if (!offset) break;
      const Rect name = Rect::Around(pins[i] + *offset, labels[i]);
      if (std::ranges::any_of(taken, [&](const Rect& other) { return Overlap(name, other); })) continue;
      taken.push_back(name);
      placed[i] = offset;
      break;
    }
  }
  return placed;
}

}  // namespace morvane::meta
