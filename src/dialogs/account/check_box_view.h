#pragma once

#include <functional>

#include "engine/input/touchable.h"
#include "engine/tween/tween.h"

namespace morvane::dialogs {

// A box that the player ticks, told of every change. The tick pops in and shrinks away.
class CheckBoxView : public Touchable {
 public:
  void SetAction(std::function<void(bool)> changeAction) { _changeAction = std::move(changeAction); }
  // At once, and without telling anyone.
  void SetState(bool isActivity);
  bool IsActivity() const { return _isActivity; }

 private:
  void OnCreate() override;
  void OnClick();

  Ref<Node> onRectTransform;
  Tween _sequence;
  std::function<void(bool)> _changeAction;
  bool _isActivity = false;
};

}  // namespace morvane::dialogs
