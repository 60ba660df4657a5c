#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace morvane::meta {

class KitchenController;

// Every few seconds, while nothing else asks for the player's attention, the button squashes and stretches to say
// that it is the thing to press. The play button does it once the order is done, or before the visitors have been
// met; the cook button while the order is open.
class PunchStartButton : public Component {
 public:
  static constexpr float kRepeatSeconds = 3;
  static constexpr float kPunchSeconds = 1;

  virtual bool IsPunch(const KitchenController& kitchen) const;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void Check();

  Tween _repeatSequence;
  Tween _punchTween;
};

class PunchCookButton : public PunchStartButton {
 public:
  bool IsPunch(const KitchenController& kitchen) const override;
};

}  // namespace morvane::meta
