#include "engine/gfx/image.h"
#include "engine/scene/node.h"
#include "frame/screens/transition.h"

namespace morvane::frame {
namespace {

void AddPiece(Node& door, const char* name, Sprite sprite, Vec2 pivot, Vec2 position) {
  door.AddChild<Image>(name, {.pivot = pivot, .position = position}, sprite).SetNativeSize();
}

// A door's node is its inner edge. The leaf is as large as the largest screen, whose edges crop it.
Node& AddDoor(Node& doors, const char* name) {
  constexpr Vec2 kInnerEdge{1, 0.5f};
  Node& door = doors.AddChild(name);
  AddPiece(door, "Leaf", "doors/leaf", kInnerEdge, {0, 0});
  AddPiece(door, "Porthole", "doors/porthole", Vec2(0.5f), {-164, 330});
  AddPiece(door, "Emblem", "doors/emblem", kInnerEdge, {0, -4});
  return door;
}

}  // namespace

void TransitionScreenDoorsBetweenScreens::Layout() {
  GetNode().SetSorting(SortingType::IosSplashScreen);
  left = AddDoor(GetNode(), "Left");
  right = AddDoor(GetNode(), "Right");
  right->SetScale({-1, 1});
}

}  // namespace morvane::frame
