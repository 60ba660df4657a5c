/*
 * Lists the nodes that a player could see or tap, as JSON in draw order. One DrawOrder is
 * collected for each call and serves twice: its items are the candidates, and hit tests against it
 * tell which of them a tap would reach.
 */
#include "engine/gfx/image.h"
#include "engine/input/input.h"
#include "engine/rig/rig.h"
#include "engine/scene/draw_order.h"
#include "engine/scene/world.h"
#include "engine/text/label.h"
#include "observe.h"

namespace morvane::driver {
namespace {

constexpr float kFaintestAlpha = 0.01f;

// Only the centre is tried, which is where the tools tap. A button whose centre is covered by
// another touchable is not tappable, even if its edges are free.
bool IsTappable(const DrawOrder& order, const Node& node, Vec2 center) {
  const Touchable* touchable = node.GetTouchable();
  return touchable && touchable->HandlesPress() && world::Root().LocalRect().Contains(center) &&
         input::HitTest(order, center) == touchable;
}

// A node without a size of its own still counts, as long as its place is in sight.
bool IsInSight(const DrawItem& item, const Rect& bounds) {
  // Rects that lie apart must come out with a negative width or height for the test below to
  // refuse them.
  const Rect shown = bounds.Intersection(item.clip).Intersection(world::Root().LocalRect());
  return item.alpha >= kFaintestAlpha && shown.Width() >= 0 && shown.Height() >= 0;
}

Json Describe(const Node& node, const Rect& bounds, bool tappable) {
  // The top left corner, as pixels count downwards: a rect of [100, 40, 60, 20] has its middle at
  // (130, 50).
  const Vec2 corner = world::ToPixels({bounds.min.x, bounds.max.y});
  const Vec2 size = bounds.Size() * world::PixelsPerUnit();
  std::vector<Json::Member> members{{"path", node.Path()}, {"rect", Json::Array({corner.x, corner.y, size.x, size.y})}};
  // A node without a graphic fails each of these casts and keeps just the general members.
  // "clipped" and "primary" are left out when they do not hold, whereas "tappable" is always
  // written.
  if (const auto* label = dynamic_cast<const Label*>(node.GetGraphic())) {
    members.emplace_back("text", label->PlainText());
    if (label->IsClipped()) members.emplace_back("clipped", true);
  }
  if (const auto* image = dynamic_cast<const Image*>(node.GetGraphic()); image && image->GetSprite()) {
    members.emplace_back("image", image->GetSprite()->name);
  }
  if (const auto* rig = dynamic_cast<const Rig*>(node.GetGraphic())) {
    members.emplace_back("rig", rig->RigName());
    if (!rig->SkinName().empty()) members.emplace_back("skin", rig->SkinName());
    if (!rig->CurrentClip().empty()) members.emplace_back("clip", rig->CurrentClip());
  }
  members.emplace_back("tappable", tappable);
  if (node.IsPrimary()) members.emplace_back("primary", true);
  return Json::Object(std::move(members));
}

}  // namespace

Json VisibleTree() {
  DrawOrder order;
  order.Collect(world::Root());
  std::vector<Json> nodes;
  for (const DrawItem& item : order.Items()) {
    const bool isRootOrScene = item.node == &world::Root() || item.node->Parent() == &world::Root();
    if (isRootOrScene) continue;
    const Rect bounds = item.transform.Bounds(item.rect);
    const bool tappable = IsTappable(order, *item.node, bounds.Center());
    // A tappable node is listed however faint it is, so touch areas with nothing to see are found
    // too.
    if (tappable || IsInSight(item, bounds)) nodes.push_back(Describe(*item.node, bounds, tappable));
  }
  return Json::Array(std::move(nodes));
}

}  // namespace morvane::driver
