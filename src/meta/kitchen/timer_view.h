#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace morvane {
class Label;
}

namespace morvane::meta {

// The countdown of a running offer, in the kitchen's corner. The offer's controller switches it on and off and feeds
// it the seconds; it pops in and out by itself.
class TimerView : public Component {
 public:
  // "mm:ss" below an hour, else "hh:mm"; with `showThree` always "hh:mm:ss". Every part has at least two digits.
  static std::string GetTime(int seconds, bool showThree);

  void Activate();
  void Deactivate();
  void SetTime(int seconds);
  // Hides or shows it for a while, only while the offer runs.
  void SetVisible(bool isEnable);
  bool IsActivate() const { return _isActivate; }

 private:
  void OnCreate() override;
  void UpdateView(bool state);
  void ShowAnimation();
  void HideAnimation();

  Ref<Label> timerText;
  Tween _sequence;
  bool _isActivate = false;
  bool _isShowed = false;
};

}  // namespace morvane::meta
