#pragma once

#include <vector>

#include "engine/gfx/draw_list.h"
#include "engine/scene/graphic.h"

namespace morvane::meta {

struct LandTile;

// The land of the world as triangles in the map's units, sharp at any zoom. Zoomed far out it draws the coarse shapes;
// closer in, the fine tiles that lie on the screen. Lakes are drawn over the land in the colour of the sea.
class LandView : public Graphic {
 public:
  LandView(Color land, Color water) : _land(land), _water(water) {}

  void Draw(DrawList& list, const Rect& rect) override;

 private:
  struct Tile {
    const LandTile* source;
    std::vector<Vertex> vertices;
  };

  void OnCreate() override;
  // The map's rectangle that the screen shows now.
  Rect Visible() const;

  Color _land;
  Color _water;
  std::vector<Tile> _levels[2];
};

}  // namespace morvane::meta
