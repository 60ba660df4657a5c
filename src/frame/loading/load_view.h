#pragma once

#include "engine/scene/component.h"
#include "engine/task/task.h"

namespace morvane {
class Label;
}

namespace morvane::ui {
class Bar;
}

namespace morvane::frame {

// The loading screen: the picture, a title and the progress bar.
class LoadView : public Component {
 public:
  void SetProgress(int percent, float amount);
  // In the place of the title and the bar, says that the game could not start.
  void ShowFailure();

 private:
  void OnCreate() override;
  Task<> ShowWords();

  Ref<Label> titleText;
  Ref<ui::Bar> loadProgress;
  bool _failed = false;
};

}  // namespace morvane::frame
