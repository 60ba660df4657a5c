/*
 * Converts the display's top inset from pixels to a node's units and lowers the node's top edge by
 * that much at start-up.
 */
#include "frame/device/safe_area_controller.h"

#include "engine/scene/world.h"

namespace morvane::frame {

float SafeAreaController::GetOffSetTop(const Node& rectangle) {
  const world::Screen& screen = world::GetScreen();
  // A rectangle 1920 high on a screen of 2400 pixels with an inset of 100 gives 80.
  return rectangle.Height() / screen.pixels.y * screen.topInset;
}

Task<> SafeAreaController::AwakeCall(BreakerHelper& breakerHelper) {
  // Measured before the offsets are set, as they change the node's height.
  _offSetTop = GetOffSetTop(GetNode());
  GetNode().SetOffsets({0, 0}, {0, -_offSetTop});
  co_await breakerHelper.Await();
}

}  // namespace morvane::frame
