#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "frame/timers/timer_controller.h"

namespace morvane {
class Label;
}

namespace morvane::frame {
class TimerTextView;
}

namespace morvane::ui {
class Button;
}

namespace morvane::economy {

class PiggyBankSkeletonView;

// The piggy bank's button in the kitchen: the piggy of the current step, "Full!" once it is, and the countdown of a
// full one. It shows only while the piggy bank does, and opens its window.
class PiggyBankViewKitchen : public Component {
 public:
  void OnClick();

  // Set by the layout.
  Ref<ui::Button> button;
  Ref<PiggyBankSkeletonView> piggyBankSkeletonView;
  Ref<Node> infoDialogCanvasGroup;
  Ref<Node> timerCanvasGroup;
  Ref<frame::TimerTextView> timerTextView;

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;
  void UpdateState(bool isFirst);
  void UpdateTimer(int64_t seconds);
  void RemoveTimer();

  Ref<frame::Timer> _timer;
  Tween _info;
  Tween _timerFade;
};

}  // namespace morvane::economy
