/*
 * Measures the active children along one axis, then sets them one after another, leaving their
 * position on the other axis alone.
 */
#include "engine/widgets/stack.h"

namespace morvane {

void Stack::Arrange() {
  Node& node = GetNode();
  const int axis = _options.axis == Axis::Horizontal ? 0 : 1;
  const auto eachActiveChild = [&node](auto visit) {
    for (int i = 0; i < node.ChildCount(); ++i) {
      if (node.Child(i).IsActive()) visit(node.Child(i));
    }
  };

  // Starting one spacing short leaves gaps only between children: three of 100 with spacing 10
  // make 320. With no children, the max below lifts the negative start to 0.
  float length = -_options.spacing;
  eachActiveChild([&](Node& child) { length += child.Size()[axis] + _options.spacing; });
  length = std::max(length, 0.f) + 2 * _options.padding;
  if (_options.fitsContent) axis == 0 ? node.SetWidth(length) : node.SetHeight(length);

  // Read after the resize above, so that a node fitted to its line has no room left over for
  // `align` to share out.
  const Rect room = node.LocalRect();
  float along = (room.Size()[axis] - length) * _options.align + _options.padding;
  eachActiveChild([&](Node& child) {
    const Rect rect = child.LocalRect();
    Vec2 position = child.LocalPosition();
    // Subtracting the child's own edge makes the result independent of its pivot. A vertical line
    // runs down from the top, hence max.y.
    position[axis] = axis == 0 ? room.min.x + along - rect.min.x : room.max.y - along - rect.max.y;
    child.SetLocalPosition(position);
    along += rect.Size()[axis] + _options.spacing;
  });
}

}  // namespace morvane
