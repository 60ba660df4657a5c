#pragma once

#include "engine/gfx/draw_list.h"
#include "engine/gfx/sprite.h"
#include "engine/scene/graphic.h"

namespace morvane {

// Draws a sprite in its node's rectangle.
class Image : public Graphic {
 public:
  enum class Mode {
    Stretch,  // Nine-sliced when the sprite has borders, which shrink together if the rectangle is too small for them.
    Fit,      // Whole and undistorted, in the middle.
    Cover,    // Undistorted, cropped to fill the rectangle.
    Tile,     // Repeated at its own size, from the top left.
    Solid,    // No sprite: the rectangle in the graphic's colour.
  };
  // Where a partly filled image grows from. Radial runs clockwise from the top.
  enum class FillFrom { Left, Right, Bottom, Top, Radial };

  explicit Image(Sprite sprite = {}, Mode mode = Mode::Stretch) : _sprite(std::move(sprite)), _mode(mode) {}

  const Sprite& GetSprite() const { return _sprite; }
  void SetSprite(Sprite sprite) { _sprite = std::move(sprite); }
  // Gives the node the sprite's own size.
  void SetNativeSize();
  void SetMode(Mode mode) { _mode = mode; }
  void SetBlend(Blend blend) { _blend = blend; }

  // The share of the picture that shows, from 0 to 1.
  float Fill() const { return _fill; }
  void SetFill(float fill) { _fill = fill; }
  void SetFillFrom(FillFrom from) { _fillFrom = from; }

  void Draw(DrawList& list, const Rect& rect) override;

 private:
  Sprite _sprite;
  Mode _mode;
  Blend _blend = Blend::Normal;
  FillFrom _fillFrom = FillFrom::Left;
  float _fill = 1;
};

}  // namespace morvane
