/*
 * Finds room for town names on the screen: one routine fits a single name beside its pin and
 * within the margins, and the batch routine tries it side by side against a growing list of
 * occupied rectangles. Names are placed greedily in the order given and never moved again, so
 * earlier pins get first choice.
 */
#include "meta/map/label_place.h"

#include <algorithm>
#include <span>

namespace morvane::meta {
namespace {

bool Overlap(const Rect& a, const Rect& b) {
  // Strict comparisons let rectangles that merely share an edge pass as clear of each other.
  return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

bool Meets(std::span<const Rect> taken, const Rect& name) {
  return std::ranges::any_of(taken, [&](const Rect& other) { return Overlap(name, other); });
}

// Over the pin, raised above whatever of `blocked` stands on it, as a vehicle does that sets off from its town or
// lands there, but never more than the usual gap further from the pin.
std::optional<Vec2> OverWhatStands(Vec2 pin, Vec2 label, const Rect& screen, const LabelSpacing& spacing,
                                   std::span<const Rect> blocked, std::span<const Rect> taken) {
  std::optional<Vec2> offset = PlaceLabel(pin, label, screen, spacing, LabelSide::Above);
  // A negative offset means that the name was flipped under the pin for want of room above.
  if (!offset || offset->y < 0) return std::nullopt;
  const float lowest = offset->y;
  // Each hit only raises the name. One pass is enough, as a rectangle met again after a later
  // raise is caught by the check against `taken`, which includes `blocked`.
  for (const Rect& other : blocked) {
    const Rect name = Rect::Around(pin + *offset, label);
    if (Overlap(name, other)) offset->y = other.max.y + spacing.below + label.y / 2 - pin.y;
  }
  const Rect name = Rect::Around(pin + *offset, label);
  const bool fits = name.max.y <= screen.max.y - spacing.margin;
  if (offset->y - lowest > spacing.above || !fits || Meets(taken, name)) return std::nullopt;
  return offset;
}

}  // namespace

std::optional<Vec2> PlaceLabel(Vec2 pin, Vec2 label, const Rect& screen, const LabelSpacing& spacing, LabelSide side) {
  const Vec2 half = label / 2.f;
  const Rect room{screen.min + Vec2(spacing.margin), screen.max - Vec2(spacing.margin)};
  if (!screen.Contains(pin)) return std::nullopt;
  Vec2 offset{};
  if (side == LabelSide::Right || side == LabelSide::Left) {
    // With a pin 30 wide, a gap of 4 and a name 80 wide, the middle lies 15 + 4 + 40 = 59 to the
    // side.
    const float across = spacing.pin.x / 2 + spacing.beside + half.x;
    offset = {side == LabelSide::Right ? across : -across, spacing.pin.y / 2};
  } else {
    const bool over = side == LabelSide::Above;
    const float under = -(spacing.below + half.y);
    const float above = spacing.above + half.y;
    offset.y = over ? above : under;
    if (over && pin.y + offset.y + half.y > room.max.y) offset.y = under;
    if (!over && pin.y + offset.y - half.y < room.min.y) offset.y = above;
    // Sideways by at most half the name, so that one end of it still stands over the pin.
    const float leftmost = room.min.x + half.x - pin.x;
    // A name wider than the room would put the upper bound below the lower, which `std::clamp`
    // forbids; the final check then rejects it.
    const float rightmost = std::max(leftmost, room.max.x - half.x - pin.x);
    offset.x = std::clamp(std::clamp(0.f, leftmost, rightmost), -half.x, half.x);
  }
  const Rect placed = Rect::Around(pin + offset, label);
  const bool fits = placed.min.x >= room.min.x && placed.max.x <= room.max.x && placed.min.y >= room.min.y &&
                    placed.max.y <= room.max.y;
  if (!fits) return std::nullopt;
  return offset;
}

std::vector<std::optional<Vec2>> PlaceLabels(std::span<const Vec2> pins, std::span<const Vec2> labels,
                                             const Rect& screen, const LabelSpacing& spacing,
                                             std::span<const Rect> blocked) {
  // All pins go in before any name, so an early name cannot cover the pin of a later town.
  std::vector<Rect> taken(blocked.begin(), blocked.end());
  for (const Vec2 pin : pins) {
    taken.push_back({pin - Vec2(spacing.pin.x / 2, 0), pin + Vec2(spacing.pin.x / 2, spacing.pin.y)});
  }
  std::vector<std::optional<Vec2>> placed(pins.size());
  for (size_t i = 0; i < pins.size(); ++i) {
    for (const LabelSide side : {LabelSide::Below, LabelSide::Above, LabelSide::Right, LabelSide::Left}) {
      const std::optional<Vec2> offset = PlaceLabel(pins[i], labels[i], screen, spacing, side);
      if (!offset) continue;
      if (!Meets(taken, Rect::Around(pins[i] + *offset, labels[i]))) {
        placed[i] = offset;
        break;
      }
    }
    // Last resort, once all four sides are taken or off the screen.
    if (!placed[i]) placed[i] = OverWhatStands(pins[i], labels[i], screen, spacing, blocked, taken);
    if (placed[i]) taken.push_back(Rect::Around(pins[i] + *placed[i], labels[i]));
  }
  return placed;
}

}  // namespace morvane::meta
