#pragma once

#include "engine/core/action.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace morvane::frame {

// The work behind a closed transition. It calls `done` exactly once, now or later.
using MiddleStep = std::function<void(Action done)>;

// Covers the screen, lets work be done behind it, and uncovers it. Its node is only active while it plays, and then
// catches every touch.
class TransitionScreenBetweenScreensBase : public Component {
 public:
  // `start` and `finish` may be unset.
  void Play(Action start, MiddleStep middle, Action finish);

 protected:
  void OnCreate() override;

  virtual void StartInit();
  virtual void FinishInit();
  virtual Tween ShowAnimation(float duration) = 0;
  virtual Tween HideAnimation(float duration) = 0;

 private:
  void Open(Action finish);
};

// The trattoria's two doors, which slide shut from the sides.
class TransitionScreenDoorsBetweenScreens : public TransitionScreenBetweenScreensBase {
 private:
  void OnCreate() override;
  void Layout();

  void StartInit() override;
  Tween ShowAnimation(float duration) override;
  Tween HideAnimation(float duration) override;
  Tween Slide(float gap, float duration);
  float OpenGap() const;

  Ref<Node> left;
  Ref<Node> right;
};

}  // namespace morvane::frame
