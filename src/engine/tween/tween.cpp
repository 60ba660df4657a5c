/*
 * Keeps the list of running animations and carries out what their handles ask. Launch adds to the
 * list; Advance moves the clocks, plays the animations and then drops those that have ended.
 * Handles are weak, and the list and the timelines hold the strong references, so a call through
 * the handle of a destroyed animation does nothing. A step that joins a timeline gets a parent,
 * which takes it out of the list at the end of the next Advance and leaves it to the timeline.
 */
#include "engine/tween/tween.h"

#include <algorithm>

#include "engine/tween/animation.h"

namespace morvane {
namespace {

using detail::Animation;
using detail::TimelineAnimation;

std::vector<std::shared_ptr<Animation>>& Running() {
  static auto* const running = new std::vector<std::shared_ptr<Animation>>;
  return *running;
}

bool RunsByItself(const std::shared_ptr<Animation>& animation) { return !animation->parent && animation->IsActive(); }

template <class Field, class Value>
Tween With(const std::weak_ptr<Animation>& handle, Field Animation::* field, Value value) {
  if (const auto animation = handle.lock()) (*animation).*field = std::move(value);
  return Tween(handle);
}

std::shared_ptr<TimelineAnimation> AsTimeline(const std::weak_ptr<Animation>& handle) {
  // The cast is unchecked: it holds because only Timeline's methods call this, and its constructor
  // launches a TimelineAnimation.
  return std::static_pointer_cast<TimelineAnimation>(handle.lock());
}

Action OwnedBy(Owner owner, Action action) {
  // An empty action stays empty, so that the animation's test for a callback still skips it.
  if (!action) return {};
  return WhileAlive(owner, std::move(action));
}

// A step that was launched for a timeline which has already ended would otherwise run by itself.
void Adopt(const std::shared_ptr<TimelineAnimation>& timeline, std::shared_ptr<Animation> step, double time) {
  if (!step) return;
  if (timeline) {
    timeline->Insert(time, std::move(step));
  } else {
    step->killed = true;
  }
}

}  // namespace

Tween detail::Launch(std::shared_ptr<Animation> animation) {
  return Tween(Running().emplace_back(std::move(animation)));
}

Tween Tween::SetEase(Ease ease) const { return With(_animation, &Animation::ease, ease); }
// Once set, a curve wins over the ease, whichever was set last.
Tween Tween::SetEase(Curve curve) const { return With(_animation, &Animation::curve, std::move(curve)); }
// A timeline reads the delay when the step is inserted, so a later change would not move the step.
Tween Tween::SetDelay(float seconds) const { return With(_animation, &Animation::delay, std::max(seconds, 0.f)); }
Tween Tween::SetUnscaled() const { return With(_animation, &Animation::unscaled, true); }
Tween Tween::OnStart(Owner owner, Action action) const {
  return With(_animation, &Animation::onStart, OwnedBy(owner, std::move(action)));
}
Tween Tween::OnUpdate(Owner owner, Action action) const {
  return With(_animation, &Animation::onUpdate, OwnedBy(owner, std::move(action)));
}
Tween Tween::OnComplete(Owner owner, Action action) const {
  return With(_animation, &Animation::onComplete, OwnedBy(owner, std::move(action)));
}
Tween Tween::SetTimeScale(float scale) const { return With(_animation, &Animation::timeScale, scale); }
void Tween::SetPaused(bool paused) const { With(_animation, &Animation::paused, paused); }
void Tween::Kill() const { With(_animation, &Animation::killed, true); }

Tween Tween::SetLoops(int count, LoopType type) const {
  // A count of 0 still plays once; any negative count is endless.
  With(_animation, &Animation::loops, count < 0 ? kForever : std::max(count, 1));
  return With(_animation, &Animation::loopType, type);
}

bool Tween::IsActive() const {
  const auto animation = _animation.lock();
  return animation && animation->IsActive();
}

float Tween::Duration() const {
  const auto animation = _animation.lock();
  return animation ? static_cast<float>(animation->Length()) : 0;
}

float Tween::Elapsed() const {
  const auto animation = _animation.lock();
  return animation ? static_cast<float>(std::clamp(animation->clock - animation->delay, 0.0, animation->Length())) : 0;
}

void Tween::Complete() const {
  const auto animation = _animation.lock();
  if (!animation) return;
  // AdvanceTo counts from the end of the delay, so what is left of the delay is skipped. The
  // locked pointer keeps the animation alive through its own callbacks.
  std::isinf(animation->Length()) ? Kill() : animation->AdvanceTo(animation->Length());
}

Timeline::Timeline(Owner owner) : Tween(detail::Launch(std::make_shared<TimelineAnimation>(owner))) {}

Timeline& Timeline::Append(const Tween& tween) {
  // Joined steps start at this time too. After an Append of 0.3 s and a Join of 0.2 s, both at 0,
  // the next Append starts at 0.3.
  if (const auto timeline = AsTimeline(_animation)) timeline->lastAppendTime = timeline->loopLength;
  return Join(tween);
}

Timeline& Timeline::Join(const Tween& tween) {
  const auto timeline = AsTimeline(_animation);
  Adopt(timeline, tween._animation.lock(), timeline ? timeline->lastAppendTime : 0);
  return *this;
}

Timeline& Timeline::Insert(float time, const Tween& tween) {
  Adopt(AsTimeline(_animation), tween._animation.lock(), time);
  return *this;
}

// A step without an action does nothing but lengthen the timeline.
Timeline& Timeline::AppendInterval(float seconds) { return Append(tween::After(StepOwner(), seconds, {})); }

Timeline& Timeline::AppendCallback(Action action) { return Append(tween::After(StepOwner(), 0, std::move(action))); }

Timeline& Timeline::InsertCallback(float time, Action action) {
  return Insert(time, tween::After(StepOwner(), 0, std::move(action)));
}

// Nobody, once the timeline has ended.
Owner Timeline::StepOwner() const {
  const auto timeline = _animation.lock();
  return timeline ? timeline->owner : Owner(nullptr);
}

namespace tween {

Tween After(Owner owner, float seconds, Action action) {
  return detail::Launch(std::make_shared<Animation>(owner, std::max(seconds, 0.f)))
      .OnComplete(owner, std::move(action));
}

void KillAll(Owner owner) {
  for (const auto& animation : Running()) {
    // Only marked, not erased, so a callback may call this while Advance is going through the
    // list.
    if (!animation->parent && animation->owner == owner) animation->killed = true;
  }
}

int LiveCount() { return static_cast<int>(std::ranges::count_if(Running(), RunsByItself)); }

std::vector<Owner> LiveOwners() {
  std::vector<Owner> owners;
  for (const auto& animation : Running()) {
    if (RunsByItself(animation)) owners.push_back(animation->owner);
  }
  return owners;
}

void Advance(float seconds, float unscaledSeconds) {
  // The count is taken first, so a tween launched by a callback waits for the next step. The list
  // may grow and move meanwhile, hence the index; the reference below is to the animation itself,
  // which stays put.
  for (std::size_t i = 0, count = Running().size(); i < count; ++i) {
    if (!RunsByItself(Running()[i]) || Running()[i]->paused) continue;
    Animation& animation = *Running()[i];
    // The time scale stretches the delay as well: at scale 2, a step of 0.25 s uses up a delay of
    // 0.5 s.
    animation.clock += (animation.unscaled ? unscaledSeconds : seconds) * animation.timeScale;
    if (!Shielded("A tween", [&] { animation.AdvanceTo(animation.clock - animation.delay); })) animation.killed = true;
  }
  std::erase_if(Running(), std::not_fn(RunsByItself));
}

// The list is emptied before the old animations are destroyed, so whatever their closures release
// finds no half-destroyed list. No callbacks are run.
void Clear() { std::exchange(Running(), {}); }

}  // namespace tween
}  // namespace morvane
