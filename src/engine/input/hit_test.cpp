/*
 * Finds the Touchable that a press reaches by trying the draw items from the last to the first, so
 * the front one wins.
 */
#include "engine/input/input.h"
#include "engine/scene/draw_order.h"
#include "engine/scene/world.h"

namespace morvane::input {
namespace {

bool Catches(const DrawItem& item, Vec2 position) {
  const Touchable* touchable = item.node->GetTouchable();
  if (!touchable || !touchable->IsRunning() || !item.takesInput) return false;
  // A transform squashed to nothing has no inverse to bring the point into local space.
  if (!item.clip.Contains(position) || item.transform.Determinant() == 0) return false;
  const Vec2 local = item.transform.Inverse().Apply(position);
  return item.rect.Grown(touchable->hitMargin).Contains(local) &&
         (!touchable->hitFilter || touchable->hitFilter(local));
}

}  // namespace

Touchable* HitTest(const DrawOrder& order, Vec2 position) {
  const auto items = order.Items();
  const auto hit =
      std::find_if(items.rbegin(), items.rend(), [&](const auto& item) { return Catches(item, position); });
  return hit == items.rend() ? nullptr : hit->node->GetTouchable();
}

// Collects the order afresh at each call; for many points at once, collect once and use the other
// overload.
Touchable* HitTest(Vec2 position) {
  static DrawOrder order;
  order.Collect(world::Root());
  return HitTest(order, position);
}

}  // namespace morvane::input
