#pragma once

#include <optional>
#include <vector>

#include "engine/input/touchable.h"
#include "engine/widgets/stack.h"

namespace morvane {

// A window onto content that is longer than it: dragged, flung, or moved by the wheel, and springing back at its ends.
class ScrollView : public Touchable {
 public:
  explicit ScrollView(Stack::Axis axis = Stack::Axis::Vertical) : _axis(axis == Stack::Axis::Horizontal ? 0 : 1) {}

  // Hangs from the top or the left edge. Give it its length, or a Stack that fits its content.
  Node& Content() const { return *_content; }

  // How far the content has moved from its start, and how far it can.
  float Offset() const;
  float MaxOffset() const;
  // Both stop a fling.
  void SetOffset(float offset);
  // 0 at the top or left end, 1 at the other.
  float NormalizedPosition() const;
  void SetNormalizedPosition(float position) { SetOffset(position * MaxOffset()); }

  // Normalised positions where the content comes to rest once a finger lets it go: the one nearest to where its
  // fling would have ended. Without stops it rests anywhere.
  void SetStops(std::vector<float> positions);
  const std::vector<float>& Stops() const { return _stops; }
  // The stop nearest to the normalised `position`, or `position` itself where there are none.
  float NearestStop(float position) const;
  // Glides to the normalised `position` as a released finger does to its stop; SetOffset or a finger stops it.
  void SettleTo(float position);
  bool IsSettling() const { return _settleTo.has_value(); }

  Event<> Scrolled;

 private:
  void OnCreate() override;
  void Update() override;
  void DragBy(const Pointer& pointer);
  void MoveTo(float offset);
  float Overshoot() const;
  float Forward() const { return _axis == 0 ? -1 : 1; }
  void Settle(float seconds);

  int _axis;
  Ref<Node> _content;
  float _velocity = 0;
  float _draggedThisFrame = 0;
  bool _dragging = false;
  std::vector<float> _stops;
  std::optional<float> _settleTo;
};

}  // namespace morvane
