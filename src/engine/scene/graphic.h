#pragma once

#include "engine/core/color.h"
#include "engine/core/geometry.h"
#include "engine/scene/component.h"

namespace morvane {

class DrawList;

// A component that draws. Graphics never catch presses; that takes a Touchable.
class Graphic : public Component {
 public:
  // Multiplies what this graphic draws, but not its children.
  const Color& GetColor() const { return _color; }
  void SetColor(const Color& color) { _color = color; }

  // A mask is not drawn itself: the node's children show only where it would be opaque.
  bool IsMask() const { return _mask; }
  void SetMask(bool mask) { _mask = mask; }

  // Draws in local space. The list already applies the node's transform, alpha and greyness, and GetColor().
  virtual void Draw(DrawList& list, const Rect& rect) = 0;

 private:
  Color _color;
  bool _mask = false;
};

}  // namespace morvane
