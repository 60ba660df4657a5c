#pragma once

#include "ui/box.h"

namespace morvane::ui {

struct FrameOptions {
  Text title;
  float height = 560;
  float width = kWindowWidth;
  // Shifts the frame up from the middle of the screen.
  float y = 0;
  // When set, the frame gets its red cross.
  Action onClose;
};

// The parts of a modal window, made in a node that fills the screen: a dimmer, and over it a panel of the same size
// that slides. Builders work on the panel, and after Frame() on the paper inside the frame, below its ribbon.
class Window : public Box {
 public:
  explicit Window(Node& root);

  // The wooden frame with its title ribbon. What was laid out before it, such as the chef, peeps out from behind.
  void Frame(const FrameOptions& options);

  Touchable& Background() const { return _background; }
  Box Panel() const { return _panel; }
  // Set by Frame().
  Ref<Node> frame;
  Ref<morvane::Label> title;
  Ref<ui::Button> close;

 private:
  Touchable& _background;
  Box _panel;
};

}  // namespace morvane::ui
