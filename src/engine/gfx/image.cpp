/*
 * Turns a sprite or a plain colour into triangles on a draw list. Draw first places the whole
 * picture, then takes one path: a single quad for a full image without slices, a pie for a radial
 * fill, or else slices, tiles or one patch. Those last three go through Patches::Add, which trims
 * them to the visible rectangle, so cropping and straight fills need no code of their own in each
 * path.
 */
#include "engine/gfx/image.h"

#include "engine/scene/node.h"

namespace morvane {
namespace {

constexpr std::array<uint16_t, 6> kQuadIndices{0, 1, 2, 0, 2, 3};
// A pie of eight wedges between the corners and the middles of the sides.
constexpr int kWedges = 8;

// Draws parts of one texture, cut to the rectangle that the fill leaves visible.
struct Patches {
  DrawList& list;
  const Texture* texture;
  Rect visible;
  Blend blend;

  // Cuts the texture coordinates by the same share as the rectangle: a tile from 0 to 40 shown up
  // to 20 ends at half its uv. The empty check must stay ahead of the divisions by the size.
  void Add(const Rect& rect, const Rect& uv) const {
    const Rect shown = rect.Intersection(visible);
    if (shown.IsEmpty()) return;
    const Vec2 uvMin = uv.At((shown.min - rect.min) / rect.Size());
    const Vec2 uvMax = uv.At((shown.max - rect.min) / rect.Size());
    const std::array<Vertex, 4> corners{{{shown.min, uvMin},
                                         {{shown.max.x, shown.min.y}, {uvMax.x, uvMin.y}},
                                         {shown.max, uvMax},
                                         {{shown.min.x, shown.max.y}, {uvMin.x, uvMax.y}}}};
    list.AddTriangles(texture, corners, kQuadIndices, blend);
  }
};

Rect FilledPart(const Rect& rect, float fill, Image::FillFrom from) {
  if (fill >= 1) return rect;
  switch (from) {
    case Image::FillFrom::Right: return {rect.At({1 - fill, 0}), rect.max};
    case Image::FillFrom::Bottom: return {rect.min, rect.At({1, fill})};
    case Image::FillFrom::Top: return {rect.At({0, 1 - fill}), rect.max};
    default: return {rect.min, rect.At({fill, 1})};
  }
}

// Where the whole picture lies.
Rect PictureRect(const Rect& rect, Vec2 size, Image::Mode mode) {
  // The other modes must return before the division, as Solid may have an empty sprite, whose size
  // is zero. A 50 by 50 sprite in 200 by 100 becomes 100 by 100 with Fit and 200 by 200 with
  // Cover.
  if (mode != Image::Mode::Fit && mode != Image::Mode::Cover) return rect;
  const Vec2 scale = rect.Size() / size;
  return Rect::Around(rect.Center(),
                      size * (mode == Image::Mode::Fit ? std::min(scale.x, scale.y) : std::max(scale.x, scale.y)));
}

bool HasBorders(const Sprite& sprite) {
  const Borders& borders = sprite->borders;
  return borders.left + borders.top + borders.right + borders.bottom > 0;
}

void AddSlices(const Patches& patches, const Sprite& sprite, const Rect& rect) {
  const Vec2 low(sprite->borders.left, sprite->borders.bottom);
  const Vec2 high(sprite->borders.right, sprite->borders.top);
  // At most 1 on each axis. Left and right borders of 30 in a width of 40 give 2/3, so each is
  // drawn 20 wide, while the cuts in the texture stay where they are.
  const Vec2 room = rect.Size() / glm::max(low + high, rect.Size());
  const float shrink = std::min(room.x, room.y);
  const std::array at{rect.min, rect.min + low * shrink, rect.max - high * shrink, rect.max};
  const Rect& whole = sprite->uv;
  const std::array uv{whole.min, whole.At(low / sprite->size), whole.At(1.f - high / sprite->size), whole.max};
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 3; ++x) {
      patches.Add({{at[x].x, at[y].y}, {at[x + 1].x, at[y + 1].y}}, {{uv[x].x, uv[y].y}, {uv[x + 1].x, uv[y + 1].y}});
    }
  }
}

void AddTiles(const Patches& patches, const Sprite& sprite, const Rect& rect) {
  // Rounded up: a width of 100 with tiles of 40 takes three columns, and Add cuts the last to 20.
  const glm::ivec2 count(glm::ceil(rect.Size() / sprite->size));
  const auto corner = [&](int x, int y) { return Vec2(rect.min.x, rect.max.y) + sprite->size * Vec2(x, -y); };
  for (int y = 0; y < count.y; ++y) {
    for (int x = 0; x < count.x; ++x) patches.Add({corner(x, y + 1), corner(x + 1, y)}, sprite->uv);
  }
}

void AddPie(const Patches& patches, const Rect& picture, const Rect& uv, float fill) {
  const auto vertexAt = [&](Vec2 fraction) {
    const Vec2 position = patches.visible.At(fraction);
    return Vertex{position, uv.At((position - picture.min) / picture.Size())};
  };
  const auto rimAt = [&](float turns) {
    const Vec2 direction = Direction(90 - 360 * turns);
    // Dividing by the longer component pushes the point out to the rectangle's edge: 0.125 turns
    // is 45 degrees and lands on (1, 1), the top right corner.
    return vertexAt(0.5f + direction / (2 * std::max(std::abs(direction.x), std::abs(direction.y))));
  };
  for (float from = 0; from < fill; from += 1.f / kWedges) {
    // A fill of 0.3 gives wedges that end at 0.125, 0.25 and 0.3.
    const std::array wedge{vertexAt(Vec2(0.5f)), rimAt(from), rimAt(std::min(from + 1.f / kWedges, fill))};
    patches.list.AddTriangles(patches.texture, wedge, std::span(kQuadIndices).first(wedge.size()), patches.blend);
  }
}

}  // namespace

void Image::SetNativeSize() { GetNode().SetSize(_sprite.Size()); }

void Image::Draw(DrawList& list, const Rect& rect) {
  const bool solid = _mode == Mode::Solid;
  // The negated comparison also turns away a fill that is NaN.
  if (rect.IsEmpty() || !(_fill > 0) || (!solid && !_sprite)) return;

  const Rect picture = PictureRect(rect, _sprite.Size(), _mode);
  const bool sliced = _mode == Mode::Stretch && HasBorders(_sprite);
  if (_fill >= 1 && !sliced && (_mode == Mode::Stretch || _mode == Mode::Fit)) {
    return list.AddSprite(_sprite, picture, kWhite, {}, _blend);
  }

  const Rect uv = solid ? Rect{} : _sprite->uv;
  Patches patches{list, solid ? nullptr : _sprite->texture.get(), picture.Intersection(rect), _blend};
  if (_fill < 1 && _fillFrom == FillFrom::Radial) return AddPie(patches, picture, uv, _fill);

  // The fill is a share of what is left after cropping, not of the whole picture.
  patches.visible = FilledPart(patches.visible, _fill, _fillFrom);
  if (sliced) return AddSlices(patches, _sprite, rect);
  if (_mode == Mode::Tile) return AddTiles(patches, _sprite, rect);
  patches.Add(picture, uv);
}

}  // namespace morvane
