#pragma once

#include <functional>
#include <vector>

#include "engine/core/color.h"
#include "engine/scene/node.h"
#include "engine/tween/tween.h"

namespace morvane {
class Graphic;
class Image;
}  // namespace morvane

// Each of these starts a tween that is owned by its target, reads its start value when it starts, and lands exactly on
// its end value. A target may be a node, a component on it, or a Ref to either.
namespace morvane::tween {

// Which of a node's positions is meant: Position(), LocalPosition() or WorldPosition().
enum class Space { Anchored, Local, World };

Tween Move(NodeArg target, Vec2 to, float seconds, Space space = Space::Anchored);
Tween MoveX(NodeArg target, float to, float seconds, Space space = Space::Anchored);
Tween MoveY(NodeArg target, float to, float seconds, Space space = Space::Anchored);
// Moves to `to` in arcs of this height.
Tween Jump(NodeArg target, Vec2 to, float height, int jumps, float seconds, Space space = Space::World);

enum class PathType { Linear, CatmullRom };
// From where the node is, through the points, at an even speed before easing.
Tween Path(NodeArg target, std::vector<Vec2> points, float seconds, PathType type, Space space = Space::World);

Tween Scale(NodeArg target, Vec2 to, float seconds);
Tween Scale(NodeArg target, float to, float seconds);
Tween Resize(NodeArg target, Vec2 to, float seconds);
// To this very angle: from 0 to 720 is two turns.
Tween Rotate(NodeArg target, float degrees, float seconds);
Tween RotateBy(NodeArg target, float degrees, float seconds);
// The node's alpha, which its children inherit.
Tween Fade(NodeArg target, float to, float seconds);
Tween Tint(Ref<Graphic> target, Color to, float seconds);
Tween Fill(Ref<Image> target, float to, float seconds);

// Swings out by this much and dies away to where it began; `vibrato` is the swings in a second. `elasticity` is how
// far each swing back goes past the start, as a share of the swing out: 0 only ever swings out, 1 swings evenly.
Tween PunchScale(NodeArg target, float amount, float seconds, int vibrato = 10);
// Each axis by its own amount: (0.1, -0.1) widens as it flattens.
Tween PunchScale(NodeArg target, Vec2 amount, float seconds, int vibrato = 10, float elasticity = 1);
Tween PunchPosition(NodeArg target, Vec2 amount, float seconds, int vibrato = 10);
Tween PunchRotation(NodeArg target, float degrees, float seconds, int vibrato = 10);
// Like a punch, but in all directions.
Tween Shake(NodeArg target, Vec2 strength, float seconds, int vibrato = 10);

Tween Value(Owner owner, float from, float to, float seconds, std::function<void(float)> apply);

}  // namespace morvane::tween
