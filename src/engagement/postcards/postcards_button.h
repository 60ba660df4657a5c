#pragma once

#include "dialogs/tutorials/i_tutorial.h"
#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/task/task.h"
#include "engine/tween/tween.h"

namespace morvane::ui {
class Button;
}

namespace morvane::engagement::postcards {

// The badge of the postcards' button, while the book's daily reward waits for a player with finished pictures.
class PostcardsButtonAttention : public Component {
 public:
  void ReInit();
  void UpdateFinishedElement();

 private:
  void OnCreate() override;
  Task<> Watch();
  void Show(bool isShown);

  int _amountFinishedElement = 0;
  bool _watching = false;
  Tween _sequence;
};

// The kitchen's button that opens the postcards' book. It shows once the player owns a piece, fading in when the
// first one opens and nothing else is on screen, and punches while the daily reward waits.
class PostcardsButton : public Component, public dialogs::ITutorial {
 public:
  // Shows the button's tutorial when it is due; true when it did.
  bool PlayTutorialIfNeed();
  void ReminderAnimation();
  void OnClick();

  // The tutorial lifts the button itself, which the player is to press.
  Node& GetRectTransform() override;
  void AddOnClick(Owner owner, Action onClick) override { OnClickEvent.Subscribe(owner, std::move(onClick)); }
  void RemoveOnClick(Owner owner) override { OnClickEvent.Unsubscribe(owner); }

  // The button of the kitchen on screen, if any.
  static PostcardsButton* Current();

  Event<> OnClickEvent;
  Ref<ui::Button> button;
  Ref<PostcardsButtonAttention> attention;

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;
  void SetActive(bool isActive);
  Task<> UpdateVisible();

  Tween _fade;
  Tween _punch;
};

}  // namespace morvane::engagement::postcards
