#pragma once

#include <memory>
#include <vector>

#include "engine/core/action.h"
#include "engine/tween/ease.h"

namespace morvane {

namespace detail {
class Animation;
}

enum class LoopType { Restart, Yoyo };
inline constexpr int kForever = -1;

// A handle to a running animation; the functions of tweens.h make them. The animation runs by itself, whether or not
// the handle is kept, until it ends or its owner does. After that every call here is harmless.
class Tween {
 public:
  Tween() = default;
  explicit Tween(std::weak_ptr<detail::Animation> animation) : _animation(std::move(animation)) {}

  // Set these before the tween starts or goes into a timeline. The default ease is OutQuad.
  Tween SetEase(Ease ease) const;
  Tween SetEase(Curve curve) const;
  Tween SetDelay(float seconds) const;
  Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
  Tween SetUnscaled() const;
  // A callback runs only while both the tween's owner and its own live: pass whatever it captures, mostly `this`.
  Tween OnStart(Owner owner, Action action) const;
  Tween OnUpdate(Owner owner, Action action) const;
  Tween OnComplete(Owner owner, Action action) const;

  Tween SetTimeScale(float scale) const;
  void SetPaused(bool paused) const;

  bool IsActive() const;
  // With all loops, without the delay.
  float Duration() const;
  float Elapsed() const;

  // Stops where it is, without OnComplete.
  void Kill() const;
  // Jumps to the end, with every callback on the way. An endless tween is only killed.
  void Complete() const;

 protected:
  friend class Timeline;
  std::weak_ptr<detail::Animation> _animation;
};

// Tweens and callbacks at times. It starts with the next tween step, so build it in one go. A step whose own target is
// gone is skipped, and the rest keep their times. Its callbacks share its owner's life, and a step handed to a
// timeline that has already ended is dropped. Keep one in a Tween field:
//
//   _show.Kill();
//   _show = Timeline(this).Append(tween::Scale(panel, 1, 0.3f)).Join(tween::Fade(panel, 1, 0.2f)).AppendCallback(done);
class Timeline : public Tween {
 public:
  explicit Timeline(Owner owner);

  // After everything so far.
  Timeline& Append(const Tween& tween);
  Timeline& AppendInterval(float seconds);
  Timeline& AppendCallback(Action action);
  // Together with what was appended last.
  Timeline& Join(const Tween& tween);
  // At a time from the start; a negative one is 0.
  Timeline& Insert(float time, const Tween& tween);
  Timeline& InsertCallback(float time, Action action);

 private:
  Owner StepOwner() const;
};

namespace tween {

// Calls `action` later.
Tween After(Owner owner, float seconds, Action action);

// Kills what this owner runs, apart from the steps of timelines. The tweens of a node are owned by that node.
void KillAll(Owner owner);
int LiveCount();
// The owner of each live tween, for finding what keeps them.
std::vector<Owner> LiveOwners();

// For the main loop.
void Advance(float seconds, float unscaledSeconds);
void Clear();

}  // namespace tween
}  // namespace morvane
