#pragma once

#include "dialogs/tutorials/i_tutorial.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "frame/startup/async_steps.h"

namespace morvane::ui {
class Button;
}

namespace morvane::puzzle {

class FlagView;

// The flag of the very first level, for a player whose device speaks another language than they do.
class LanguageGameView : public Component, public frame::IAsyncAwake, public dialogs::ITutorial {
 public:
  Task<> AwakeCall(frame::BreakerHelper& breaker) override;

  // Whether this level has the badge. It then waits out of sight; otherwise the next three do nothing.
  void ReInit(bool isShown);
  void ShowMoment();
  void Show();
  void Hide();

  Node& GetRectTransform() override { return GetNode(); }

  Ref<ui::Button> button;

 private:
  void OnCreate() override;

  Ref<FlagView> flagView;
  Tween _slide;
};

}  // namespace morvane::puzzle
