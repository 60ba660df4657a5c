#pragma once

#include "engine/scene/component.h"
#include "engine/task/task.h"

namespace morvane::meta {

// The kitchen's clock, which keeps the device's time.
class WallClock : public Component {
 public:
  // Degrees per minute for the hour hand, and per second for the minute hand.
  static constexpr float RotationStep = 0.5f;
  static constexpr float RotationStepMinute = 0.1f;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  Task<> Tick();
  void SetHands();

  Ref<Node> hours;
  Ref<Node> minutes;
  TaskHandle _tick;
};

}  // namespace morvane::meta
