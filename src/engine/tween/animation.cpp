/*
 * Plays one animation, or a timeline of them, at times handed in from outside. AdvanceTo finds the
 * loop for a time, plays the loops up to it and runs the callbacks, while PoseAt only shows a
 * moment. Both end in PlayLoop or PoseLoop, where a property is set or a timeline passes the time
 * on to its steps. Rearm resets the progress but not _begun, so a replay keeps the first start
 * values.
 */
#include "engine/tween/animation.h"

#include <algorithm>
#include <limits>

namespace morvane::detail {
namespace {

// Keeps rounding from costing a frame.
constexpr double kSlack = 1e-5;
// After a long frame, a very short loop is not played more often than this.
constexpr int kMostLoopsInOneStep = 16;

}  // namespace

double Animation::Length() const {
  return loops == kForever ? std::numeric_limits<double>::infinity() : loopLength * loops;
}

// An endless loop of no length goes round once a step.
int Animation::LoopAt(double time) const {
  if (time + kSlack >= Length()) return loops - 1;
  return loopLength > kSlack ? static_cast<int>(std::max(time, 0.0) / loopLength) : _loop + (_started ? 1 : 0);
}

void Animation::AdvanceTo(double time) {
  if (!IsActive() || time + kSlack < 0) return;
  // Found before _started is set, so that an endless loop of no length stays on its first loop in
  // the first step.
  const int loop = LoopAt(time);
  if (!std::exchange(_started, true)) {
    if (onStart) onStart();
    if (!std::exchange(_begun, true) && !IsDead()) Begin();
  }
  _loop = std::max(_loop, loop - kMostLoopsInOneStep);
  while (_loop < loop && IsActive()) {
    Play(loopLength);
    if (!IsActive()) return;
    if (!RunsBackwards(++_loop)) RearmLoop();
  }
  const bool ends = time + kSlack >= Length();
  if (IsActive()) Play(ends ? loopLength : std::clamp(time - loop * loopLength, 0.0, loopLength));
  if (IsActive() && onUpdate) onUpdate();
  if (!ends || !IsActive()) return;
  _done = true;
  if (onComplete) onComplete();
}

void Animation::Play(double timeInLoop) {
  RunsBackwards(_loop) ? PoseLoop(loopLength - timeInLoop) : PlayLoop(timeInLoop);
}

void Animation::PoseAt(double time) {
  if (!_begun || IsDead()) return;
  // At 0 a loop of no length would already count as its last one, which may run backwards.
  const int loop = time <= 0 ? 0 : LoopAt(time);
  const double timeInLoop = std::clamp(time - loop * loopLength, 0.0, loopLength);
  PoseLoop(RunsBackwards(loop) ? loopLength - timeInLoop : timeInLoop);
}

void Animation::Rearm() {
  _loop = 0;
  _started = _done = false;
  RearmLoop();
  PoseAt(0);
}

void PropertyAnimation::PoseLoop(double time) {
  const float t = loopLength > 0 ? static_cast<float>(time / loopLength) : 1;
  _apply(curve ? curve->Evaluate(t * curve->EndTime()) : Evaluate(ease, t));
}

void TimelineAnimation::Insert(double time, std::shared_ptr<Animation> step) {
  time = std::max(time, 0.0) + step->delay;
  loopLength = std::max(loopLength, time + step->Length());
  step->parent = this;
  _steps.insert(std::ranges::upper_bound(_steps, time + kSlack, {}, &Step::time), {time, std::move(step)});
}

// A callback may add steps, so this goes by index.
void TimelineAnimation::PlayLoop(double time) {
  for (std::size_t i = 0; i < _steps.size(); ++i) _steps[i].animation->AdvanceTo(time - _steps[i].time);
}

void TimelineAnimation::PoseLoop(double time) {
  // Later steps go back to their starts first, in reverse, so that where two steps drive one
  // property the earlier one has the last word.
  for (auto step = _steps.rbegin(); step != _steps.rend(); ++step) {
    if (step->time > time) step->animation->PoseAt(0);
  }
  for (const Step& step : _steps) {
    if (step.time <= time) step.animation->PoseAt(time - step.time);
  }
}

void TimelineAnimation::RearmLoop() {
  for (auto step = _steps.rbegin(); step != _steps.rend(); ++step) step->animation->Rearm();
}

}  // namespace morvane::detail
