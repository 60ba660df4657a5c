#pragma once

#include "engine/input/touchable.h"
#include "engine/tween/tween.h"
#include "ui/text.h"

namespace morvane {
class Image;
}

namespace morvane::ui {

// Sinks while it is pressed and turns grey while it is off. Only its face moves, so the button's own node is free to be
// animated. Subscribe to Click.
class Button : public Touchable {
 public:
  // Whatever is put in here sinks with the button.
  Node& Face() const { return *_face; }

  void SetInteractable(bool interactable) override;
  // For a button that looks off but still answers, or is locked for a moment without looking so.
  void SetGrey(bool grey);
  void SetText(Text text);
  // Looks pressed, or let go, without a finger: a tutorial's glove presses it so.
  void ShowPressed(bool pressed) { pressed ? Sink() : Rise(); }

  // Empty where the button has none.
  Ref<Label> label;
  Ref<Image> icon;

 protected:
  void OnCreate() override;
  void OnDisable() override;

 private:
  void Sink();
  void Rise();

  Ref<Node> _face;
  Tween _press;
};

}  // namespace morvane::ui
