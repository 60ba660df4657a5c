#include "meta/map/first_view.h"

#include <algorithm>
#include <cmath>

#include "meta/map/map_data.h"

namespace morvane::meta {
namespace {

// The grid's cells, as shares of the view's width; fine enough for a cape or a strait.
constexpr float kCellsAcross = 40;
// Candidate middles, in steps of these shares of the view.
constexpr float kStep = 1.f / 32;
// A view with this much land shows the town amid its country; more gains nothing, so a town inland stays in the middle.
constexpr float kEnoughLand = 0.75f;
// A view off its town must show this much more land for each view's width or height that it moves.
constexpr float kStayNear = 0.4f;

float Side(Vec2 a, Vec2 b, Vec2 p) { return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x); }

bool InTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
  const float ab = Side(a, b, p);
  const float bc = Side(b, c, p);
  const float ca = Side(c, a, p);
  return !((ab < 0 || bc < 0 || ca < 0) && (ab > 0 || bc > 0 || ca > 0));
}

bool Meets(const Rect& a, const Rect& b) {
  return a.max.x >= b.min.x && a.min.x <= b.max.x && a.max.y >= b.min.y && a.min.y <= b.max.y;
}

}  // namespace

LandGrid::LandGrid(const std::vector<LandTile>& land, const Rect& region, Vec2 cell)
    : _region(region), _cell(cell), _count(glm::max(glm::ivec2(glm::ceil(region.Size() / cell)), glm::ivec2(1))) {
  std::vector<char> cells(static_cast<size_t>(_count.x) * _count.y, 0);
  // Lakes after the land around them.
  for (const bool isLand : {true, false}) {
    for (const LandTile& tile : land) {
      if (tile.water != isLand && Meets(tile.bounds, region)) Mark(tile, isLand, cells);
    }
  }
  _sums.assign(static_cast<size_t>(_count.x + 1) * (_count.y + 1), 0);
  for (int y = 0; y < _count.y; ++y) {
    for (int x = 0; x < _count.x; ++x) {
      _sums[(y + 1) * (_count.x + 1) + x + 1] =
          cells[y * _count.x + x] + SumBelow(x, y + 1) + SumBelow(x + 1, y) - SumBelow(x, y);
    }
  }
}

void LandGrid::Mark(const LandTile& tile, bool isLand, std::vector<char>& cells) const {
  const auto first = [&](float at, int axis) {
    return std::max(0, static_cast<int>(std::ceil((at - _region.min[axis]) / _cell[axis] - 0.5f)));
  };
  const auto last = [&](float at, int axis) {
    return std::min(_count[axis] - 1, static_cast<int>(std::floor((at - _region.min[axis]) / _cell[axis] - 0.5f)));
  };
  for (size_t i = 0; i + 2 < tile.indices.size(); i += 3) {
    const Vec2 a = tile.vertices[tile.indices[i]];
    const Vec2 b = tile.vertices[tile.indices[i + 1]];
    const Vec2 c = tile.vertices[tile.indices[i + 2]];
    const Vec2 low = glm::min(a, glm::min(b, c));
    const Vec2 high = glm::max(a, glm::max(b, c));
    for (int y = first(low.y, 1); y <= last(high.y, 1); ++y) {
      for (int x = first(low.x, 0); x <= last(high.x, 0); ++x) {
        const Vec2 middle = _region.min + (Vec2(x, y) + 0.5f) * _cell;
        if (InTriangle(middle, a, b, c)) cells[y * _count.x + x] = isLand ? 1 : 0;
      }
    }
  }
}

float LandGrid::Share(const Rect& area) const {
  if (area.IsEmpty()) return 0;
  const auto index = [&](float at, int axis) {
    return std::clamp(static_cast<int>(std::lround((at - _region.min[axis]) / _cell[axis])), 0, _count[axis]);
  };
  const int left = index(area.min.x, 0);
  const int right = index(area.max.x, 0);
  const int bottom = index(area.min.y, 1);
  const int top = index(area.max.y, 1);
  const int land = SumBelow(right, top) - SumBelow(left, top) - SumBelow(right, bottom) + SumBelow(left, bottom);
  const float cells = (area.Width() / _cell.x) * (area.Height() / _cell.y);
  return std::clamp(land / cells, 0.f, 1.f);
}

Vec2 FirstViewCentre(const std::vector<LandTile>& land, Vec2 town, Vec2 view, const Rect& limits) {
  const auto clamped = [&](Vec2 centre) { return glm::clamp(centre, limits.min, glm::max(limits.min, limits.max)); };
  const Vec2 reachLow = view * Vec2(kFirstViewSideways, kFirstViewUp);
  const Vec2 reachHigh = view * Vec2(kFirstViewSideways, kFirstViewDown);
  const Rect region{town - reachLow - view / 2.f, town + reachHigh + view / 2.f};
  const LandGrid grid(land, region, Vec2(view.x / kCellsAcross));

  Vec2 best = clamped(town);
  float bestScore = -1;
  // Steps out from the town itself, which is the first to try.
  const glm::ivec2 low(glm::floor(reachLow / view / kStep));
  const glm::ivec2 high(glm::floor(reachHigh / view / kStep));
  for (int y = -low.y; y <= high.y; ++y) {
    for (int x = -low.x; x <= high.x; ++x) {
      const Vec2 centre = clamped(town + Vec2(x, y) * view * kStep);
      const Vec2 away = glm::abs(centre - town) / view;
      const float land = std::min(grid.Share(Rect::Around(centre, view)), kEnoughLand);
      const float score = land - kStayNear * (away.x + away.y);
      if (score > bestScore) {
        bestScore = score;
        best = centre;
      }
    }
  }
  return best;
}

}  // namespace morvane::meta
