/*
 * Builds endless tween timelines over scale, alpha, angle, colour and height. Most keep the
 * timeline in the base class's `sequence`, through which it is paused and resumed with the node,
 * so code that replaces the sequence from a callback must set its paused state again. The two
 * fading classes instead kill theirs on disable and build a new one on enable. StartsAnimation
 * holds its own optional timeline outside that scheme.
 */
#include "presentation/animations/loop_animations.h"

#include "engine/scene/graphic.h"
#include "engine/tween/tweens.h"

namespace morvane::presentation {
namespace {

constexpr float kFullTurn = 360;
// The minute hand goes round twelve times while the hour hand goes round once.
constexpr float kMinuteTurns = 12;
constexpr float kShineSeconds = 1.5f;
constexpr float kShineMaxWait = 1.5f;
constexpr float kStarsBackSeconds = 0.3f;

}  // namespace

void Breath::Play() {
  sequence.Kill();
  Target().SetScale(scaleStart);
  // One loop takes two durations, 1.2 s by default, and ends at scaleStart, where the next begins,
  // so the size does not jump.
  sequence = Timeline(this)
                 .Append(tween::Scale(Target(), scaleFinish, duration))
                 .Append(tween::Scale(Target(), scaleStart, duration))
                 .SetLoops(kForever);
}

void Breath::Clear() {
  sequence.Kill();
  // Goes to scale 1, whatever scaleStart holds.
  Target().SetScale(1);
}

void BreathAuto::OnStart() {
  // The way to minScale runs once, outside the loop, since the node may start at another size.
  sequence = tween::Scale(Target(), minScale, duration).OnComplete(this, [this] {
    sequence = Timeline(this)
                   .Append(tween::Scale(Target(), maxScale, duration))
                   .Append(tween::Scale(Target(), minScale, duration))
                   .SetLoops(kForever);
    // This new timeline has not seen an earlier OnDisable, so it takes its paused state from the
    // node.
    sequence.SetPaused(!IsRunning());
  });
}

void CanvasGroupFadeAnimationAuto::OnEnable() {
  sequence.Kill();
  Target().SetAlpha(maxAlpha);
  // With the defaults one loop lasts 1 + 0.5 + 0.2 + 0.5 = 2.2 s.
  sequence = Timeline(this)
                 .AppendInterval(sleepMax)
                 .Append(tween::Fade(Target(), minAlpha, duration))
                 .AppendInterval(sleepMin)
                 .Append(tween::Fade(Target(), maxAlpha, duration))
                 .SetLoops(kForever);
}

void CanvasGroupFadeAnimationAuto::OnDisable() { sequence.Kill(); }

void CanvasGroupsFadeAnimationAuto::OnEnable() {
  sequence.Kill();
  Timeline lights(this);
  float end = 0;
  for (size_t i = 0; i < canvasGroups.size(); ++i) {
    // An empty slot still uses up its step, so the other lights keep their times.
    if (!canvasGroups[i]) continue;
    const float at = static_cast<float>(i) * step;
    lights.Insert(at, tween::Fade(canvasGroups[i], finishAlpha, duration).SetEase(Ease::InOutCubic));
    lights.Insert(at + duration, tween::Fade(canvasGroups[i], startAlpha, duration).SetEase(Ease::InOutCubic));
    end = at + 2 * duration;
  }
  // The empty callback only stretches the loop to hold the pause. With three groups and the
  // defaults, the last starts at 0.4 s, is back at 1.4 s, and the loop restarts at 2.4 s.
  lights.InsertCallback(end + sleep, [] {});
  sequence = lights.SetLoops(kForever);
}

void CanvasGroupsFadeAnimationAuto::OnDisable() {
  sequence.Kill();
  // A kill midway leaves the alphas anywhere between the two, so they are put back for the next
  // start.
  for (const Ref<Node>& group : canvasGroups) {
    if (group) group->SetAlpha(startAlpha);
  }
}

void CircularRotation::OnStart() {
  if (autoRotate) Play();
}

void CircularRotation::Play() {
  sequence.Kill();
  const float turn = circularRotationDirection == CircularRotationDirection::Left ? kFullTurn : -kFullTurn;
  // A whole turn ends at the angle where it began, and linear easing keeps the speed even across
  // the join.
  sequence = tween::RotateBy(Target(), turn, duration).SetEase(Ease::Linear).SetLoops(kForever);
}

void CircularRotation::Stop() { sequence.Kill(); }

void ClockAnimation::OnStart() {
  if (!hourRectTransform || !minutesRectTransform) return;
  // With zero start angles, a loop turns the minute hand by -4320 degrees and the hour hand by
  // -360, so both end where they began.
  sequence = Timeline(this)
                 .Append(tween::RotateBy(minutesRectTransform, -kFullTurn * kMinuteTurns - angleStartMinutes, duration)
                             .SetEase(Ease::Linear))
                 .Join(tween::RotateBy(hourRectTransform, -kFullTurn - angleStartHour, duration).SetEase(Ease::Linear))
                 .SetLoops(kForever);
}

void ColorAnimation::OnStart() {
  Graphic* image = Target().GetGraphic();
  if (!image) return;
  const Ref<Graphic> picture = image;
  sequence = tween::Tint(picture, startColor, duration).OnComplete(this, [this, picture] {
    sequence = Timeline(this)
                   .Append(tween::Tint(picture, finishColor, duration))
                   .Append(tween::Tint(picture, startColor, duration))
                   .SetLoops(kForever);
    sequence.SetPaused(!IsRunning());
  });
}

void Shine::OnStart() {
  // Both waits are drawn once, so every loop repeats them. With a = 0.5 and b = 1 the glint rises
  // from 0.5 to 2 s and falls from 3 to 4.5 s, where the loop restarts.
  const float a = Random::Shared().Range(0.f, kShineMaxWait);
  const float b = Random::Shared().Range(0.f, kShineMaxWait);
  Target().SetAlpha(minMaxFace.x);
  sequence = Timeline(this)
                 .Insert(a, tween::Fade(Target(), minMaxFace.y, kShineSeconds))
                 .Insert(a + kShineSeconds + b, tween::Fade(Target(), minMaxFace.x, kShineSeconds))
                 .SetLoops(kForever);
}

void StartsAnimation::Play(float delay) {
  Stop(true);
  Timeline hops(this);
  float end = 0;
  for (size_t i = 0; i < startsRectTransforms.size(); ++i) {
    if (!startsRectTransforms[i]) continue;
    const float at = delay + static_cast<float>(i) * step;
    hops.Insert(at, tween::MoveY(startsRectTransforms[i], finishPosition, duration));
    hops.Insert(at + duration, tween::MoveY(startsRectTransforms[i], startPosition, duration));
    end = at + 2 * duration;
  }
  // Here sleep is the least length of a loop, not a pause added to it. Five stars without delay
  // land by 0.9 s, and the loop restarts at 1.5 s.
  hops.InsertCallback(std::max(end, sleep), [] {});
  sequence = hops.SetLoops(kForever);
}

void StartsAnimation::Stop(bool isMoment) {
  // Empty before the first Play and after a Stop, so a repeated Stop leaves the stars alone.
  if (!sequence) return;
  sequence->Kill();
  sequence.reset();
  for (const Ref<Node>& star : startsRectTransforms) {
    if (!star) continue;
    if (isMoment) {
      tween::KillAll(star);
      star->SetY(startPosition);
    } else {
      tween::MoveY(star, startPosition, kStarsBackSeconds);
    }
  }
}

void TwitchingAnimation::OnStart() {
  // Seeding by the node's slot lets twitching nodes differ from one another.
  _random.Seed(GetNode().Id().slot);
  Punch();
}

void TwitchingAnimation::Punch() {
  // Only the latest punch follows the node's state; the wait for the next one belongs to it.
  const float wait = static_cast<float>(_random.Range(minRandomSeconds, maxRandomSeconds));
  // Each punch starts the next instead of looping, so that every wait is drawn anew.
  sequence = Timeline(this)
                 .Append(tween::PunchRotation(Target(), punchRotate, duration, vibrato))
                 .AppendInterval(wait)
                 .AppendCallback([this] { Punch(); });
  sequence.SetPaused(!IsRunning());
}

}  // namespace morvane::presentation
