#pragma once

#include <memory>
#include <vector>

#include "engine/gfx/draw_list.h"
#include "engine/scene/graphic.h"

namespace morvane::meta {

struct CoastTile;
struct LandTile;

// A picture of the land's own colour with its grain, repeated over the land in one pass with it, from a zoom on.
struct LandPattern {
  std::shared_ptr<const Texture> texture;
  // Map units to a repeat.
  float size = 0;
  // Zoomed out further, where it would only be noise, the land has its plain colour.
  float fromScale = 0;
};

// The land of the world as triangles in the map's units, sharp at any zoom. Zoomed far out it draws the coarse shapes;
// closer in, the fine tiles that lie on the screen. Lakes are drawn over the land in the colour of the sea.
class LandView : public Graphic {
 public:
  // The land is `land`, turning to `sand` in the deserts.
  LandView(Color land, Color sand, Color water, LandPattern pattern = {})
      : _land(land), _sand(sand), _water(water), _pattern(std::move(pattern)) {}

  void Draw(DrawList& list, const Rect& rect) override;

 private:
  struct Tile {
    const LandTile* source;
    // Its triangles, cut finer than the source's so that the land's colour may change across them.
    std::vector<std::uint16_t> indices;
    std::vector<Vertex> vertices;
    // The same, white, and with the pattern's place at each: empty for a lake or without a pattern.
    std::vector<Vertex> patterned;
  };

  void OnCreate() override;

  Color _land;
  Color _sand;
  Color _water;
  LandPattern _pattern;
  std::vector<Tile> _levels[2];
  // Each tile's bounds, side by side, as the tiles that lie in view are looked for in every frame.
  std::vector<Rect> _bounds[2];
};

// A band along the shores that keeps its width on the screen at any zoom, at the same level of detail as the land.
class CoastView : public Graphic {
 public:
  struct Band {
    // Screen units out into the water from the shore; below zero is inland.
    float from = 0;
    float to = 0;
    Color fromColor;
    Color toColor;
    bool withLakes = true;
    // When set, the band runs this way from every shore, as a shadow falls, rather than out into the water.
    Vec2 way{};
  };

  explicit CoastView(Band band) : _band(band) {}

  void Draw(DrawList& list, const Rect& rect) override;

 private:
  struct Tile {
    const CoastTile* source;
    // Two triangles for each edge, between the near and far vertices of its two points.
    std::vector<std::uint16_t> indices;
  };

  void OnCreate() override;

  Band _band;
  std::vector<Tile> _levels[2];
  std::vector<Rect> _bounds[2];
};

}  // namespace morvane::meta
