/*
 * Makes the tweens that change nodes, graphics and plain values. Each function supplies a begin
 * closure, which Animate wraps in a PropertyAnimation and launches. When the tween first starts,
 * begin returns the closure that sets the property for each eased share, usually after reading the
 * value to start from. Change covers the plain moves from the current value to a target, and
 * Wobble those that swing around the current value and come back to it.
 */
#include "engine/tween/tweens.h"

#include "engine/gfx/image.h"
#include "engine/tween/animation.h"
#include "engine/tween/polyline.h"

// The closures hold plain pointers: an animation runs only while its owner, the target, lives.
namespace morvane::tween {
namespace {

using Apply = detail::PropertyAnimation::Apply;

Tween Animate(Owner owner, float seconds, std::function<Apply()> begin) {
  return detail::Launch(std::make_shared<detail::PropertyAnimation>(owner, seconds, std::move(begin)));
}

template <class T>
T Mix(T from, T to, float t) {
  // Exact at both ends, and it carries on beyond them for eases that overshoot: from 10 to 20, a
  // share of 1.1 gives 21.
  return from * (1 - t) + to * t;
}

// From the value that `get` reads at the start to `to`.
template <class Target, class Get, class Set, class Value>
Tween Change(Target* target, Get get, Set set, Value to, float seconds) {
  // The value is read when the tween starts, not when it is made, so a step in a timeline goes on
  // from where the steps before it left the target. The conversion to Value gives Mix two ends of
  // one type.
  return Animate(target, seconds, [=]() -> Apply {
    return [=, from = Value(std::invoke(get, target))](float t) { std::invoke(set, target, Mix(from, to, t)); };
  });
}

struct PositionAccess {
  Vec2 (Node::*get)() const;
  void (Node::*set)(Vec2);
};

PositionAccess In(Space space) {
  switch (space) {
    case Space::Local: return {&Node::LocalPosition, &Node::SetLocalPosition};
    case Space::World: return {&Node::WorldPosition, &Node::SetWorldPosition};
    default: return {&Node::Position, &Node::SetPosition};
  }
}

Tween MoveAlongAxis(Node* node, int axis, float to, float seconds, Space space) {
  const auto get = [=](Node* moved) { return (moved->*In(space).get)()[axis]; };
  const auto set = [=](Node* moved, float value) {
    // The position is read afresh each time and only one axis replaced, so MoveX and MoveY can run
    // together on one node.
    Vec2 position = (moved->*In(space).get)();
    position[axis] = value;
    (moved->*In(space).set)(position);
  };
  return Change(node, get, set, to, seconds);
}

void SetScale(Node* node, Vec2 scale) { node->SetScale(scale); }

// A wave that starts at 0, reaches about 1 with its first swing and dies away to exactly 0. Its swings back, below 0,
// are scaled by `elasticity`.
float DyingWave(float t, float swings, float elasticity = 1) {
  // At least two half-waves, one out and one back, which also keeps the divisor below at 0.75 or
  // more.
  swings = std::max(swings, 2.f);
  // The first peak is near t = 0.5 / swings, where the fading factor equals the divisor. With 4
  // swings, t = 0.125 gives 0.875 / 0.875 = 1, and t = 0.375 gives -0.625 / 0.875, about -0.71,
  // before elasticity.
  const float wave = std::sin(t * swings * std::numbers::pi_v<float>) * (1 - t) / (1 - 0.5f / swings);
  return wave < 0 ? wave * std::clamp(elasticity, 0.f, 1.f) : wave;
}

template <class Get, class Set, class Offset>
Tween Wobble(Node* node, Get get, Set set, float seconds, Offset offset) {
  const auto begin = [=]() -> Apply {
    return [=, rest = std::invoke(get, node)](float t) { std::invoke(set, node, rest + offset(t)); };
  };
  // The offset has its own shape in time, which the default OutQuad would squeeze towards the
  // start.
  return Animate(node, seconds, begin).SetEase(Ease::Linear);
}

template <class Get, class Set, class Value>
Tween Punch(Node* node, Get get, Set set, Value amount, float seconds, int vibrato, float elasticity = 1) {
  // The vibrato is in half-waves per second: 10 over 0.5 s makes 5 of them.
  return Wobble(node, get, set, seconds,
                [=](float t) { return amount * DyingWave(t, static_cast<float>(vibrato) * seconds, elasticity); });
}

}  // namespace

Tween Move(NodeArg target, Vec2 to, float seconds, Space space) {
  return Change(target.Get(), In(space).get, In(space).set, to, seconds);
}

Tween MoveX(NodeArg target, float to, float seconds, Space space) {
  return MoveAlongAxis(target.Get(), 0, to, seconds, space);
}

Tween MoveY(NodeArg target, float to, float seconds, Space space) {
  return MoveAlongAxis(target.Get(), 1, to, seconds, space);
}

Tween Jump(NodeArg target, Vec2 to, float height, int jumps, float seconds, Space space) {
  const auto begin = [=, node = target.Get()]() -> Apply {
    return [=, from = (node->*In(space).get)()](float t) {
      // The share within the current jump. With 2 jumps, t = 0.25 gives 0.5, the top, where 4 *
      // 0.5 * 0.5 = 1 times the height is added. At t = 1 it is 0, so the last jump lands exactly
      // on the target.
      const float arc = glm::fract(t * static_cast<float>(std::max(jumps, 1)));
      (node->*In(space).set)(Mix(from, to, t) + Vec2(0, 4 * height * arc * (1 - arc)));
    };
  };
  return Animate(target.Get(), seconds, begin).SetEase(Ease::Linear);
}

Tween Path(NodeArg target, std::vector<Vec2> points, float seconds, PathType type, Space space) {
  return Animate(target.Get(), seconds, [=, node = target.Get()]() mutable -> Apply {
    // This changes the closure's own copy of the points, hence the mutable. It relies on begin
    // running once per animation, even when loops or a timeline replay it; a second run would add
    // another starting point.
    points.insert(points.begin(), (node->*In(space).get)());
    const Polyline way = type == PathType::Linear ? Polyline(points) : Polyline::Smooth(points);
    return [node, space, way](float t) { (node->*In(space).set)(way.At(t)); };
  });
}

Tween Scale(NodeArg target, Vec2 to, float seconds) {
  return Change(target.Get(), &Node::Scale, SetScale, to, seconds);
}

Tween Scale(NodeArg target, float to, float seconds) { return Scale(target, Vec2(to), seconds); }

Tween Resize(NodeArg target, Vec2 to, float seconds) {
  return Change(target.Get(), &Node::Size, &Node::SetSize, to, seconds);
}

Tween Rotate(NodeArg target, float degrees, float seconds) {
  // Goes by the plain numbers, not the shorter way round: from 350 to 10 it turns back through
  // 180.
  return Change(target.Get(), &Node::Rotation, &Node::SetRotation, degrees, seconds);
}

Tween RotateBy(NodeArg target, float degrees, float seconds) {
  return Animate(target.Get(), seconds, [=, node = target.Get()]() -> Apply {
    // Counts from the angle at the start, so more than a full turn is possible: 720 degrees from
    // 30 turns twice and ends at 750.
    return [=, from = node->Rotation()](float t) { node->SetRotation(from + degrees * t); };
  });
}

Tween Fade(NodeArg target, float to, float seconds) {
  return Change(target.Get(), &Node::Alpha, &Node::SetAlpha, to, seconds);
}

Tween Tint(Ref<Graphic> target, Color to, float seconds) {
  return Change(target.Get(), &Graphic::GetColor, &Graphic::SetColor, to, seconds);
}

Tween Fill(Ref<Image> target, float to, float seconds) {
  return Change(target.Get(), &Image::Fill, &Image::SetFill, to, seconds);
}

Tween PunchScale(NodeArg target, float amount, float seconds, int vibrato) {
  return Punch(target.Get(), &Node::Scale, SetScale, Vec2(amount), seconds, vibrato);
}

Tween PunchScale(NodeArg target, Vec2 amount, float seconds, int vibrato, float elasticity) {
  return Punch(target.Get(), &Node::Scale, SetScale, amount, seconds, vibrato, elasticity);
}

Tween PunchPosition(NodeArg target, Vec2 amount, float seconds, int vibrato) {
  return Punch(target.Get(), &Node::Position, &Node::SetPosition, amount, seconds, vibrato);
}

Tween PunchRotation(NodeArg target, float degrees, float seconds, int vibrato) {
  return Punch(target.Get(), &Node::Rotation, &Node::SetRotation, degrees, seconds, vibrato);
}

Tween Shake(NodeArg target, Vec2 strength, float seconds, int vibrato) {
  // The two axes swing at rates that do not fall into step.
  constexpr float kCrossRate = 1.37f;
  // With a vibrato of 10 over one second, x makes 10 half-waves and y 13.7. Both fade to 0 at the
  // end, so the node comes back to its rest position.
  return Wobble(target.Get(), &Node::Position, &Node::SetPosition, seconds, [=](float t) {
    return strength * Vec2(DyingWave(t, vibrato * seconds), DyingWave(t, vibrato * seconds * kCrossRate));
  });
}

Tween Value(Owner owner, float from, float to, float seconds, std::function<void(float)> apply) {
  // Nothing is read at the start, as both ends are given. The function is also called when a
  // timeline poses or rewinds this step, so it should only show the value it gets.
  return Animate(owner, seconds, [=]() -> Apply { return [=](float t) { apply(Mix(from, to, t)); }; });
}

}  // namespace morvane::tween
