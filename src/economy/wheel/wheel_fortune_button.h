#pragma once

#include "dialogs/tutorials/i_tutorial.h"
#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/task/task.h"
#include "engine/tween/tween.h"

namespace morvane::ui {
class Badge;
class Button;
}  // namespace morvane::ui

namespace morvane::economy {

// The wheel's button in the kitchen, with a badge of the spins still to be had today. It bounces once to be noticed,
// opens the wheel, and is what the kitchen's wheel tutorial points at.
class WheelFortuneButton : public Component, public dialogs::ITutorial {
 public:
  // The kitchen's, while it is there.
  static WheelFortuneButton* Current();

  void UpdateSpinsCountView();
  void ReinitView();
  void HideSpinsIndicator();
  bool StartTutorialIfNeed();
  // As the kitchen lets go of its controls: once whatever its last tap opened has come up, and only if nothing did.
  void StartTutorialWhenSettled();

  ui::Button& GetButton() const { return *_button; }

  // The button itself, which the tutorial lifts.
  Node& GetRectTransform() override;
  void AddOnClick(Owner owner, Action onClick) override;
  void RemoveOnClick(Owner owner) override;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnStart() override;
  void OnDestroy() override;
  void OnClick();
  Task<> BounceWhenFree();

  Ref<ui::Button> _button;
  Ref<ui::Badge> _badge;
  Event<> _onClickAction;
  Subscription _spinsChanged;
  Tween _scaleTween;
  Tween _showIndicatorTween;
  bool _block = false;
};

}  // namespace morvane::economy
