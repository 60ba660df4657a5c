#pragma once

#include "puzzle/controls/base_button_view.h"

namespace morvane::frame {
class Timer;
}

namespace morvane::meta {
class ButtonVisitorsView;
}

namespace morvane::puzzle {

// Leads to the kitchen, and shows a badge while something waits there.
class KitchenButtonView : public BaseButtonView {
 public:
  KitchenButtonView() : BaseButtonView("game/icon_kitchen") {}

  void ReInit(frame::Town& town) override;
  void OnClick() override;
  void DisableCurrentReminderVisitor();

 private:
  void OnCreate() override;

  bool IsAttentionWanted();
  void ShowOrHideAttention(bool isShown);

  void OnVisitorChange(bool isShown);

  Ref<Node> attention;
  Ref<meta::ButtonVisitorsView> buttonVisitorsView;
  Tween _fadeIcon;
  Ref<frame::Timer> _attentionTimer;

  Tween _sequence;
  Tween _sequenceRotation;
  // A visitor is looking out of the button.
  bool _isActiveVisitor = false;
};

}  // namespace morvane::puzzle
