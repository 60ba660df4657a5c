#pragma once

#include <vector>

#include "dialogs/host/dialog.h"

namespace morvane {
class Rig;
}

namespace morvane::economy {
class RewardedStateButtonView;
}

namespace morvane::ui {
class Button;
}

namespace morvane::mechanics {
class VideoAnimationView;
}

namespace morvane::dialogs {

// The offer's button, which follows every half second whether a video can be had.
class VideoButtonView : public Component {
 public:
  void ReInit() { _enabled = true; }
  void ShowStart();
  void CloseFinish();

  ui::Button& Button() const { return *button; }

 private:
  void OnCreate() override;
  Task<> Check();

  Ref<ui::Button> button;
  Ref<economy::RewardedStateButtonView> look;
  Ref<mechanics::VideoAnimationView> videoAnimationView;
  TaskHandle _check;
  bool _enabled = false;
};

// Offers a free letter for a video, now and then after the player has bought a letter hint.
class VideoAdvertisingDialog : public Dialog {
 public:
  void SetDialog(Action showVideoSuccess, Action closeFinish);

 protected:
  void Clear() override;

 private:
  void Layout(ui::Window& window) override;
  void ShowVideo();
  void Finished(bool earned);
  void StartAnimations();

  Ref<Rig> chef;
  Ref<VideoButtonView> videoButtonView;
  std::vector<Ref<Node>> elementCanvasGroups;
  Action _showVideoSuccess;
  Tween _sequenceAnimation;
};

void ShowVideoAdversingDialog(Action showVideoSuccess, Action closeFinish);

}  // namespace morvane::dialogs
