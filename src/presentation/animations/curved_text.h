#pragma once

#include <string>

#include "engine/core/geometry.h"
#include "engine/scene/component.h"
#include "engine/tween/ease.h"

namespace morvane {
class Label;
}

namespace morvane::presentation {

// How far a glyph at `share` of the way across a line of text is lifted, and how it is turned to follow the curve.
// `curve` runs over [0, 1] and holds its ends beyond them; `scale` multiplies its values, in canvas units.
Transform BendGlyph(const Curve& curve, float scale, float minX, float maxX, Vec2 glyph);

// Bends the text of a label along a curve, frame after frame, so a changed text bends too.
class WrapTextView : public Component {
 public:
  explicit WrapTextView(Label& label) : _label(label) {}

  Curve vertexCurve{{{0, 0, 0, 2}, {0.5f, 0.5f, 0, 0}, {1, 0, -2, 0}}};
  float curveScale = 1;

  void Run();
  void Stop();

 private:
  void OnStart() override { Run(); }

  Label& _label;
  bool _running = false;
};

// A label that reads a key and bends as much as its text is wide.
class WarpTextExampleView : public Component {
 public:
  explicit WarpTextExampleView(Label& label) : _label(label) {}

  Curve vertexCurve{{{0, 0, 0, 2}, {0.5f, 0.5f, 0, 0}, {1, 0, -2, 0}}};
  float scaleWidthForWrap = 0.12f;

  void ReInit(std::string key);

 private:
  Label& _label;
};

}  // namespace morvane::presentation
