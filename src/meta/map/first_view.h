#pragma once

#include <vector>

#include "engine/core/geometry.h"

namespace morvane::meta {

struct LandTile;

// Which cells of a rectangle of the map are land, as a grid of their middles, that says quickly how much of any part
// of it is land. Lakes count as water.
class LandGrid {
 public:
  LandGrid(const std::vector<LandTile>& land, const Rect& region, Vec2 cell);

  // Between 0 and 1; what lies outside the grid's rectangle counts as sea.
  float Share(const Rect& area) const;

 private:
  void Mark(const LandTile& tile, bool isLand, std::vector<char>& cells) const;
  int SumBelow(int x, int y) const { return _sums[y * (_count.x + 1) + x]; }

  Rect _region;
  Vec2 _cell;
  glm::ivec2 _count{};
  // Land cells below and left of each corner of the grid, corners counted row by row from the bottom left.
  std::vector<int> _sums;
};

// Where the middle of the map's first view of a town goes, for a view `view` map units large whose middle may lie
// only within `limits`. A town on a coast or at a cape, centred, would be a dot between land and sea with half the
// screen empty water: the view moves off it towards the land, no further than keeps the town in the middle part of
// the screen, and only as far as it must to show the town amid its country. A town with land all round stays in the
// middle.
Vec2 FirstViewCentre(const std::vector<LandTile>& land, Vec2 town, Vec2 view, const Rect& limits);

// How far from the view's middle the first view may leave its town, as shares of the view's width and height. The
// town keeps a quarter of the screen's width from either side, a quarter of its height from the bottom and more
// from the top, where the buttons are.
inline constexpr float kFirstViewSideways = 0.25f;
inline constexpr float kFirstViewDown = 0.25f;
inline constexpr float kFirstViewUp = 0.2f;

}  // namespace morvane::meta
