#pragma once

#include "engine/scene/component.h"

namespace morvane::frame {

class LoadingProgress;

// A cover in the look of the loading screen, which hides the game while one of its own videos is fetched and played.
// While it shows there is no banner and the back key does nothing.
class VisualCap : public Component {
 public:
  void Show();
  void Hide();

 private:
  void OnCreate() override;

  Ref<LoadingProgress> loadingProgress;
};

}  // namespace morvane::frame
