#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace morvane {
class Image;
}

namespace morvane::frame {

// The waiting indicator: toppings that pop up one after the other, round a ring that fills the node. Its node is only
// active while it shows.
class LoadingProgress : public Component {
 public:
  // Also calls off a stop that is under way.
  void StartLoadingProgress();
  // Fades out, a second from now unless `moment`, and then calls `finish`. When it is not running, nothing is called.
  void StopLoadingProgress(Action finish, bool moment);

 private:
  void OnCreate() override;
  void PopElement();
  void FadeOut(const Action& finish);

  std::vector<Ref<Image>> imagesElements;
  size_t _currentIndex = 0;
  bool _activity = false;
  Tween _nextPop;
  Tween _fade;
  Tween _stop;
};

}  // namespace morvane::frame
