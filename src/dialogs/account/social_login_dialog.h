#pragma once

#include "dialogs/host/dialog.h"

namespace morvane {
class Label;
}

namespace morvane::ui {
class Button;
}

namespace morvane::dialogs {

class CheckBoxView;

// Offers to sign in. The cloud's offer keeps the player's progress in the game services, so that another device can
// take it up; a box stops the offer from coming again.
class SocialLoginDialog : public Dialog {
 public:
  enum class ShowSocialType { SocialNetwork, SocialCloud };

  void Set(ShowSocialType socialType, Action finish);
  // Runs when the window has closed, whatever became of the offer.
  void SetEventCloseFinish(Action finish);

 private:
  void Layout(ui::Window& window) override;
  void Initialized() override;
  void ReInit();
  void OnClickIn();
  void ActionFinish();

  Ref<Label> _bodyText;
  Ref<CheckBoxView> _checkBoxView;
  Ref<ui::Button> _signInButton;
  Action _finish;
};

// The social network's offer has no network to sign in to here, so it only runs `finish`.
void ShowSocialLoginDialog(SocialLoginDialog::ShowSocialType socialType, Action finish = {});

}  // namespace morvane::dialogs
