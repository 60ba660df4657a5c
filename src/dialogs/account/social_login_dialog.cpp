#include "dialogs/account/social_login_dialog.h"

#include "analytics/reports/settings_tutorial_reports.h"
#include "dialogs/account/check_box_view.h"
#include "dialogs/host/dialog_controller.h"
#include "frame/registry/manager_singletons.h"
#include "frame/storage/prefs.h"
#include "platform/game_services/game_services.h"
#include "remote/cloud/state_game_controller.h"
#include "ui/button.h"
#include "ui/text.h"

namespace morvane::dialogs {

void ShowSocialLoginDialog(SocialLoginDialog::ShowSocialType socialType, Action finish) {
  if (socialType == SocialLoginDialog::ShowSocialType::SocialNetwork) {
    // TODO(social): the social network's offer, with its one-time coins, once a social network can be signed in to.
    if (finish) finish();
    return;
  }
  Host().Open(&SocialLoginDialog::Set, socialType, std::move(finish));
}

void SocialLoginDialog::Initialized() {
  Dialog::Initialized();
  // A ticked box means: do not offer this again.
  _checkBoxView->SetAction([](bool ticked) { frame::Prefs::Instance().SetIsActivityCloudDialog(!ticked); });
}

void SocialLoginDialog::Set(ShowSocialType socialType, Action finish) {
  _finish = std::move(finish);
  EventCloseFinish.Subscribe(this, [this] { ActionFinish(); });
  ReInit();
  analytics::OpenDialogSocialLoginEvent::Send(static_cast<int>(socialType));
}

void SocialLoginDialog::SetEventCloseFinish(Action finish) { EventCloseFinish.Subscribe(this, std::move(finish)); }

void SocialLoginDialog::ReInit() {
  ui::SetText(*_bodyText, ui::Text("cloud_in_body_dialog", ui::Text("cloud_service_name").Resolve()));
  _checkBoxView->SetState(!frame::Prefs::Instance().IsActivityCloudDialog());
  _signInButton->SetInteractable(true);
}

void SocialLoginDialog::OnClickIn() {
  // One sign-in at a time: the button waits for the answer.
  _signInButton->SetInteractable(false);
  // Signing in keeps the return from its screens free of an interstitial.
  frame::Services().StateController().InSocial(WhileAlive(this,
                                                          [this] {
                                                            if (!platform::GameServices().IsAuthenticated()) {
                                                              _signInButton->SetInteractable(true);
                                                              return;
                                                            }
                                                            // Signed in: the offer is done, even if another
                                                            // window is on the move.
                                                            CloseWhenIdle();
                                                          }),
                                               true);
}

void SocialLoginDialog::ActionFinish() {
  if (Action finish = std::exchange(_finish, {})) finish();
}

}  // namespace morvane::dialogs
