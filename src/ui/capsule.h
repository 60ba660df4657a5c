#pragma once

#include "engine/gfx/sprite.h"
#include "engine/scene/graphic.h"

namespace morvane::ui {

// Draws a sprite scaled to the node's height, stretching only the part between its left and right borders. So one
// picture makes buttons, pills and bars of any size, and their ends stay round.
class Capsule : public Graphic {
 public:
  explicit Capsule(Sprite sprite) : _sprite(std::move(sprite)) {}

  void SetSprite(Sprite sprite) { _sprite = std::move(sprite); }
  void Draw(DrawList& list, const Rect& rect) override;

 private:
  Sprite _sprite;
};

}  // namespace morvane::ui
