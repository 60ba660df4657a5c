#pragma once

#include <string_view>

#include "engine/scene/component.h"

namespace morvane {
class Image;
class Label;
}  // namespace morvane

namespace morvane::frame {

// The loading screen: the picture, a title and the progress bar.
class LoadView : public Component {
 public:
  void SetTitle(std::string_view title);
  void SetProgress(int percent, float amount);
  // Shows a message in the place of the title and the bar.
  void ShowFailure(std::string_view message);

 private:
  void OnCreate() override;

  Ref<Node> bar;
  Ref<Label> titleText;
  Ref<Label> loadText;
  Ref<Image> loadProgress;
};

}  // namespace morvane::frame
