#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace morvane {
class Label;
}

namespace morvane::ui {
class Button;
}

namespace morvane::presentation {

// A tooltip beside an info button: a tap opens it with its text, the next press anywhere closes it.
class InfoDialogView : public Component {
 public:
  // `tooltip` is the node that opens and closes; `bodyText` the label in it.
  InfoDialogView(ui::Button& button, Node& tooltip, Label& bodyText, std::string key, std::string placement,
                 bool isArrayVariants = false)
      : _button(button),
        _tooltip(tooltip),
        _bodyText(bodyText),
        key(std::move(key)),
        placement(std::move(placement)),
        isArrayVariants(isArrayVariants) {}

  void OnClick();
  bool IsActivity() const { return isActivity; }

  float showScale = 1;

 private:
  void OnCreate() override;
  void Update() override;

  ui::Button& _button;
  Node& _tooltip;
  Label& _bodyText;
  std::string key;
  std::string placement;
  bool isArrayVariants;
  bool isActivity = false;
  // The press that opened it is not the one that closes it.
  bool _pressSeen = false;
  Tween _animation;
};

}  // namespace morvane::presentation
