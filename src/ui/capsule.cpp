/*
 * Draws a sprite as three quads side by side, of which only the middle one stretches freely.
 */
#include "ui/capsule.h"

#include <array>

#include "engine/gfx/draw_list.h"

namespace morvane::ui {

void Capsule::Draw(DrawList& list, const Rect& rect) {
  if (!_sprite || rect.IsEmpty()) return;
  const Borders& ends = _sprite->borders;
  const Vec2 size = _sprite->size;
  // Normally the height sets the scale. In a rect too narrow for both ends the width does: borders
  // of 30 and 30 in a width of 40 give 2/3, so the ends meet at 20 and never cross.
  const float scale = std::min(rect.Height() / size.y, rect.Width() / std::max(ends.left + ends.right, 1.f));
  const float xs[] = {rect.min.x, rect.min.x + ends.left * scale, rect.max.x - ends.right * scale, rect.max.x};
  const float shares[] = {0, ends.left / size.x, 1 - ends.right / size.x, 1};

  std::array<Vertex, 8> vertices;
  for (int column = 0; column < 4; ++column) {
    vertices[2 * column] = {{xs[column], rect.min.y}, _sprite->uv.At({shares[column], 0})};
    vertices[2 * column + 1] = {{xs[column], rect.max.y}, _sprite->uv.At({shares[column], 1})};
  }
  static constexpr std::uint16_t kIndices[] = {0, 2, 1, 1, 2, 3, 2, 4, 3, 3, 4, 5, 4, 6, 5, 5, 6, 7};
  list.AddTriangles(_sprite->texture.get(), vertices, kIndices);
}

}  // namespace morvane::ui
