#pragma once

#include "engine/scene/node.h"

namespace morvane {

// Lines up its node's active children, each at its own size, at the end of every frame.
class Stack : public Component {
 public:
  enum class Axis { Horizontal, Vertical };

  struct Options {
    Axis axis = Axis::Vertical;
    float spacing = 0;
    // Before the first child and after the last.
    float padding = 0;
    // Where the line sits along its axis: 0 at the left or top, 1 at the other end.
    float align = 0.5f;
    // Makes the node as long as the line.
    bool fitsContent = false;
  };

  explicit Stack(Options options) : _options(options) {}

  // For whoever needs the places before the frame ends.
  void Arrange();

 private:
  void LateUpdate() override { Arrange(); }

  Options _options;
};

}  // namespace morvane
