#pragma once

#include <gmock/gmock.h>

#include "engine/scene/world.h"

namespace morvane {

// A test with a scene tree of its own, which it moves frame by frame.
class WorldTest : public testing::Test {
 protected:
  static constexpr float kFrame = 1.f / 60;

  void TearDown() override { world::Shutdown(); }

  static void Frames(int count = 1) {
    for (int i = 0; i < count; ++i) world::Step(kFrame);
  }
  static void Seconds(float seconds) { Frames(static_cast<int>(std::lround(seconds / kFrame))); }

  Node& scene = world::Root().AddChild("Scene", Placement::Filling());
};

MATCHER_P2(IsAt, x, y, "") {
  *result_listener << "is at " << arg.x << ", " << arg.y;
  return glm::distance(arg, Vec2(x, y)) < 0.01f;
}

}  // namespace morvane
