#pragma once

#include "dialogs/tutorials/i_tutorial.h"
#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/task/task.h"
#include "ui/text.h"

namespace morvane::ui {
class Button;
}

namespace morvane::mechanics {
class VideoAnimationView;
}

namespace morvane::dialogs {

// The book's watch-a-video button. Every half second it looks whether a video can be had, and is grey while none can;
// a tap is passed on through OnClickEvent. A tutorial can lift it and hear of that tap.
class BookVideoView : public Component, public ITutorial {
 public:
  Event<> OnClickEvent;

  // Writes the reward on the button and starts looking, once the button is on the screen.
  void ReInit(ui::Text videoTextValue);
  // Resumes and pauses the looking, as while a video is asked for.
  void Play() { _isCheck = true; }
  void Pause() { _isCheck = false; }
  // The reward has been settled: the button stops looking and answers no more.
  void Stop();
  bool IsLoadRewardedVideo() const;

  ui::Button& Button() const { return *button; }

  Node& GetRectTransform() override { return GetNode(); }
  void AddOnClick(Owner owner, Action onClick) override { OnClickEvent.Subscribe(owner, std::move(onClick)); }
  void RemoveOnClick(Owner owner) override { OnClickEvent.Unsubscribe(owner); }
  // While a tutorial holds it up, its button is what carries the player on.
  void SetOverrideSortCanvas(bool isOverride) override;

 private:
  void OnCreate() override;
  void OnClick();
  void SetReady(bool ready);
  Task<> Check();

  Ref<ui::Button> button;
  Ref<mechanics::VideoAnimationView> videoAnimationView;
  TaskHandle _check;
  bool _isCheck = false;
};

}  // namespace morvane::dialogs
