#pragma once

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
// a tap is passed on through OnClickEvent.
class BookVideoView : public Component {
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
