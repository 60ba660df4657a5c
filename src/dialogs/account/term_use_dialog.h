#pragma once

#include "engine/core/action.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace morvane::ui {
class Button;
class Toggle;
}  // namespace morvane::ui

namespace morvane::dialogs {

class LegalPageView;

// Asked once, on the very first launch, over the loading screen: the player agrees to the terms and the privacy
// notice, which they can read first, and the loading goes on.
class TermUseDialog : public Component {
 public:
  void ReInit(Action startLoadScene);

 private:
  void OnCreate() override;
  void Layout();
  void SetStateButton(bool isActivity);
  void OnValueChangedToggle(bool state);
  void OnClickUrl(int index);
  void OnClickApply();

  Ref<Node> background;
  Ref<Node> panel;
  Ref<ui::Button> button;
  Ref<ui::Toggle> toggle;
  Ref<LegalPageView> page;

  Action _startLoadScene;
  Tween _hide;
  bool _isChangeToggleSendAnalyticsActivity = false;
};

}  // namespace morvane::dialogs
