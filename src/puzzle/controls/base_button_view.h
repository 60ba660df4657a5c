#pragma once

#include "dialogs/tutorials/i_tutorial.h"
#include "engine/gfx/sprite.h"
#include "ui/button.h"

namespace morvane::frame {
class Town;
}

namespace morvane::puzzle {

// A round button of the game screen, which a tutorial can lift and listen to. Add one to fill its place on the screen.
class BaseButtonView : public ui::Button, public dialogs::ITutorial {
 public:
  // Without an icon, a derived button puts what it likes on Face().
  explicit BaseButtonView(Sprite icon = {}) : _icon(std::move(icon)) {}

  // A level of this town opens.
  virtual void ReInit(frame::Town& /*town*/) {}
  // Runs at every click. An override calls this first, so that a tutorial hears of it.
  virtual void OnClick() { OnClickAction.Raise(); }

  // Hides the button, or fades it in.
  void SetActiveState(bool isActive);
  // Runs the action once a tutorial that the click closes has had time to go.
  void DelayHideTutorial(Action action);

  Node& GetRectTransform() override { return GetNode(); }
  void AddOnClick(Owner owner, Action onClick) override { OnClickAction.Subscribe(owner, std::move(onClick)); }
  void RemoveOnClick(Owner owner) override { OnClickAction.Unsubscribe(owner); }

  Event<> OnClickAction;

 protected:
  // An override calls this first.
  void OnCreate() override;

 private:
  Sprite _icon;
};

}  // namespace morvane::puzzle
