#pragma once

#include "dialogs/host/dialog.h"

namespace morvane {
class Image;
class Label;
}  // namespace morvane

namespace morvane::ui {
class Button;
}

namespace morvane::dialogs {

class CheckBoxView;
class SocialPlatformSkeleton;

// Offers to sign in. The social network's offer gives coins for the first sign-in ever; the cloud's offer keeps the
// player's progress in the game services, so that another device can take it up. A box stops either offer from coming
// again.
class SocialLoginDialog : public Dialog {
 public:
  enum class ShowSocialType { SocialNetwork, SocialCloud };

  void Set(ShowSocialType socialType, Action finish);

 private:
  void Layout(ui::Window& window) override;
  void Initialized() override;
  void ReInit();
  void OnClickIn();
  void ActionFinish();

  void OnClickInSocialNetwork();
  void OnClickInCloud();
  void OnClickIconSocial();

  Ref<Label> _title;
  // The cloud's picture, or the social network's animated logo.
  Ref<Image> _icon;
  Ref<SocialPlatformSkeleton> _socialPlatformSkeleton;
  Ref<Label> _bodyText;
  // The one-time coins for the social network's first sign-in.
  Ref<Label> _countMoneyText;
  Ref<CheckBoxView> _checkBoxView;
  Ref<ui::Button> _signInButton;
  Action _finish;
  ShowSocialType _socialType = ShowSocialType::SocialCloud;
};

// `finish` runs once: after the reward's message when the first sign-in earned coins, else when the offer has closed.
void ShowSocialLoginDialog(SocialLoginDialog::ShowSocialType socialType, Action finish = {});

}  // namespace morvane::dialogs
