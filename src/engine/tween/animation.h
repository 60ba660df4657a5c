#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/tween/tween.h"

// What stands behind the handles of tween.h.
namespace morvane::detail {

// Something that lasts a while, in loops. Times count from the end of its delay.
class Animation {
 public:
  Animation(Owner owner, double loopLength) : owner(owner), loopLength(loopLength) {}
  virtual ~Animation() = default;

  bool IsDead() const { return killed || !owner.IsAlive() || (parent && parent->IsDead()); }
  bool IsActive() const { return !_done && !IsDead(); }
  double Length() const;

  // Goes forward to this time, with the callbacks on the way.
  void AdvanceTo(double time);
  // Shows this time, without callbacks.
  void PoseAt(double time);
  // Lets it play again, from the start values of its first run.
  void Rearm();

  Owner owner;
  Animation* parent = nullptr;
  double loopLength;
  double delay = 0;
  double clock = 0;  // Only of one without a parent; includes the delay.
  float timeScale = 1;
  int loops = 1;
  LoopType loopType = LoopType::Restart;
  Ease ease = Ease::OutQuad;
  std::optional<Curve> curve;
  bool unscaled = false;
  bool paused = false;
  bool killed = false;
  Action onStart;
  Action onUpdate;
  Action onComplete;

 protected:
  // These work on one loop, at a time within it.
  virtual void Begin() {}
  virtual void PlayLoop(double time) { PoseLoop(time); }
  virtual void PoseLoop(double /*time*/) {}
  virtual void RearmLoop() {}

 private:
  int LoopAt(double time) const;
  bool RunsBackwards(int loop) const { return loopType == LoopType::Yoyo && loop % 2 == 1; }
  void Play(double timeInLoop);

  int _loop = 0;
  bool _begun = false;
  bool _started = false;
  bool _done = false;
};

// Changes one property. `begin` reads the start value and returns what sets the property for an eased share.
class PropertyAnimation final : public Animation {
 public:
  using Apply = std::function<void(float share)>;

  PropertyAnimation(Owner owner, float seconds, std::function<Apply()> begin)
      : Animation(owner, std::max(seconds, 0.f)), _begin(std::move(begin)) {}

 private:
  void Begin() override { _apply = _begin(); }
  void PoseLoop(double time) override;

  std::function<Apply()> _begin;
  Apply _apply;
};

class TimelineAnimation final : public Animation {
 public:
  explicit TimelineAnimation(Owner owner) : Animation(owner, 0) {}

  void Insert(double time, std::shared_ptr<Animation> step);

  double lastAppendTime = 0;

 private:
  struct Step {
    double time;
    std::shared_ptr<Animation> animation;
  };

  void PlayLoop(double time) override;
  void PoseLoop(double time) override;
  void RearmLoop() override;

  // In order of time, then of insertion.
  std::vector<Step> _steps;
};

// Hands an animation to the main loop.
Tween Launch(std::shared_ptr<Animation> animation);

}  // namespace morvane::detail
