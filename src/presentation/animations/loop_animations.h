#pragma once

#include <optional>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/geometry.h"
#include "engine/scene/node.h"
#include "engine/tween/tween.h"
#include "engine/util/random.h"

// Endless little motions that a layout puts on a node: breathing, fading, blinking, turning, a clock, colours, hopping
// stars and twitching. Each animates its own node unless it is given another, and keeps its timeline in a field.
// Unless it says otherwise, a loop pauses while its node is inactive and goes on when it is active again.
namespace morvane::presentation {

// A base that pauses and resumes its one timeline with its node.
class LoopAnimation : public Component {
 protected:
  Node& Target() const { return target ? *target : GetNode(); }
  void OnEnable() override { sequence.SetPaused(false); }
  void OnDisable() override { sequence.SetPaused(true); }

 public:
  // The node to animate, when it is not the component's own.
  Ref<Node> target;

 protected:
  Tween sequence;
};

// Grows and shrinks between two sizes, from Play on.
class Breath : public LoopAnimation {
 public:
  Vec2 scaleStart{1};
  Vec2 scaleFinish{1.05f};
  float duration = 0.6f;

  void Play();
  // Stops and goes back to its own size.
  void Clear();
};

// Breathes by itself from the start: first to the small size, then between the two.
class BreathAuto : public LoopAnimation {
 public:
  float duration = 0.8f;
  Vec2 minScale{0.95f};
  Vec2 maxScale{1.05f};

 private:
  void OnStart() override;
};

// Fades down and up with pauses, started afresh at its full alpha each time its node is enabled.
class CanvasGroupFadeAnimationAuto : public LoopAnimation {
 public:
  float minAlpha = 0.3f;
  float maxAlpha = 1;
  float sleepMin = 0.2f;
  float sleepMax = 1;
  float duration = 0.5f;

 private:
  void OnEnable() override;
  void OnDisable() override;
};

// Several nodes fade in and out one after the other, like a row of lights, with a pause after the last.
class CanvasGroupsFadeAnimationAuto : public LoopAnimation {
 public:
  std::vector<Ref<Node>> canvasGroups;
  float step = 0.2f;
  float duration = 0.5f;
  float startAlpha = 0.3f;
  float finishAlpha = 1;
  float sleep = 1;

 private:
  void OnEnable() override;
  void OnDisable() override;
};

// Turns round and round at an even speed.
class CircularRotation : public LoopAnimation {
 public:
  enum class CircularRotationDirection { Left = 0, Right = 1 };

  CircularRotationDirection circularRotationDirection = CircularRotationDirection::Left;
  float duration = 4;
  bool autoRotate = true;

  void Play();
  void Stop();

 private:
  void OnStart() override;
};

// A clock whose hands go round: the minute hand twelve times for each turn of the hour hand.
class ClockAnimation : public LoopAnimation {
 public:
  Ref<Node> hourRectTransform;
  Ref<Node> minutesRectTransform;
  float angleStartHour = 0;
  float angleStartMinutes = 0;
  float duration = 12;

 private:
  void OnStart() override;
};

// The node's picture goes to one colour and then between two.
class ColorAnimation : public LoopAnimation {
 public:
  float duration = 1;
  Color startColor = Color::Hex(0xFFFFFF);
  Color finishColor = Color::Hex(0xFFFFFF, 0.5f);

 private:
  void OnStart() override;
};

// A glint that comes and goes at its own random pace.
class Shine : public LoopAnimation {
 public:
  // The least and the most alpha.
  Vec2 minMaxFace{0, 1};

 private:
  void OnStart() override;
};

// Stars that hop one after the other. It goes on whether or not its node is active.
class StartsAnimation : public Component {
 public:
  std::vector<Ref<Node>> startsRectTransforms;
  float step = 0.1f;
  float duration = 0.25f;
  float startPosition = 0;
  float finishPosition = 20;
  float sleep = 1.5f;

  void Play(float delay);
  // At once with `isMoment`, else each star goes back in 0.3 s.
  void Stop(bool isMoment);

 private:
  std::optional<Tween> sequence;
};

// A sudden wiggle now and then, at a random number of whole seconds apart.
class TwitchingAnimation : public LoopAnimation {
 public:
  float punchRotate = 12;
  float duration = 0.6f;
  int vibrato = 10;
  float elastic = 1;
  int minRandomSeconds = 2;
  int maxRandomSeconds = 5;

 private:
  void OnStart() override;
  void Punch();

  Random _random{0};
};

}  // namespace morvane::presentation
