#pragma once

#include "engine/scene/node.h"

// Where to put a node. Distances run from the named edges of the parent, inwards, to the node's middle; an x or y that
// follows shifts it along that edge (y is up).
namespace morvane::ui {

inline Placement At(Vec2 anchor, Vec2 offset) { return {.anchorMin = anchor, .anchorMax = anchor, .position = offset}; }

inline Placement Center(float x = 0, float y = 0) { return At({0.5f, 0.5f}, {x, y}); }
inline Placement Top(float down, float x = 0) { return At({0.5f, 1}, {x, -down}); }
inline Placement Bottom(float up, float x = 0) { return At({0.5f, 0}, {x, up}); }
inline Placement Left(float in, float y = 0) { return At({0, 0.5f}, {in, y}); }
inline Placement Right(float in, float y = 0) { return At({1, 0.5f}, {-in, y}); }
inline Placement TopLeft(float in, float down) { return At({0, 1}, {in, -down}); }
inline Placement TopRight(float in, float down) { return At({1, 1}, {-in, -down}); }
inline Placement BottomLeft(float in, float up) { return At({0, 0}, {in, up}); }
inline Placement BottomRight(float in, float up) { return At({1, 0}, {-in, up}); }

struct Margins {
  float left = 0;
  float top = 0;
  float right = 0;
  float bottom = 0;
};

// These follow the parent's size, so they need no size of their own.
inline Placement Fill(Margins margins) {
  return {.anchorMin = {0, 0},
          .anchorMax = {1, 1},
          .position = Vec2(margins.left - margins.right, margins.bottom - margins.top) / 2.f,
          .sizeDelta = -Vec2(margins.left + margins.right, margins.top + margins.bottom)};
}
inline Placement Fill(float margin = 0) { return Fill({margin, margin, margin, margin}); }

// A band across the parent, whose near edge lies `inset` from the parent's.
inline Placement TopBand(float height, float inset = 0, float sides = 0) {
  return {{0, 1}, {1, 1}, {0.5f, 0.5f}, {0, -inset - height / 2}, {-2 * sides, height}};
}
inline Placement BottomBand(float height, float inset = 0, float sides = 0) {
  return {{0, 0}, {1, 0}, {0.5f, 0.5f}, {0, inset + height / 2}, {-2 * sides, height}};
}

}  // namespace morvane::ui
