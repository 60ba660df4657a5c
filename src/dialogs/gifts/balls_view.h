#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace morvane::dialogs {

// Balloons that float up past a window that gives something away, over and over until stopped.
class BallsView : public Component {
 public:
  void Play();
  void Stop();

 private:
  void OnCreate() override;
  void Launch(Node& balloon, float delay);

  std::vector<Ref<Node>> _balloons;
};

}  // namespace morvane::dialogs
