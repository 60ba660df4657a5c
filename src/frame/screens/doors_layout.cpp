#include "frame/screens/transition.h"
#include "ui/box.h"

namespace morvane::frame {
namespace {

// A door's node is its inner edge. The leaf is as large as the largest screen, whose edges crop it.
ui::Box Door(ui::Box doors, std::string name) {
  ui::Box door = doors.Group({.name = std::move(name)});
  door.Image({.name = "Leaf", .sprite = "doors/leaf", .at = ui::Center().Pivoted(1, 0.5f)});
  door.Image({.name = "Porthole", .sprite = "doors/porthole", .at = ui::Center(-164, 330)});
  door.Image({.name = "Emblem", .sprite = "doors/emblem", .at = ui::Center(0, -4).Pivoted(1, 0.5f)});
  return door;
}

}  // namespace

void TransitionScreenDoorsBetweenScreens::Layout() {
  GetNode().SetSorting(SortingType::IosSplashScreen);
  left = Door(ui::Box(this), "Left");
  right = Door(ui::Box(this), "Right");
  right->SetScale({-1, 1});
}

}  // namespace morvane::frame
