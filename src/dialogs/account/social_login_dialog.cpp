/*
 * Drives a sign-in offer from opening to closing, with one set of widgets serving both the social
 * network and the cloud. Set stores the kind of offer and the callback, hooks the window's events
 * and has ReInit fill the widgets for that kind. The sign-in button then leads to one of two
 * branches, which both lock the button, wait for the answer, and either unlock it for another try
 * or close the window. The callback in _finish is moved out before use, so it is handed on just
 * once, by ActionFinish or by the reward's message.
 */
#include "dialogs/account/social_login_dialog.h"

#include "analytics/reports/settings_tutorial_reports.h"
#include "analytics/reports/social_reports.h"
#include "dialogs/account/check_box_view.h"
#include "dialogs/account/social_platform_skeleton.h"
#include "dialogs/host/dialog_controller.h"
#include "dialogs/messages/universal_dialog.h"
#include "economy/ads/interstitial_helper.h"
#include "engine/gfx/image.h"
#include "engine/text/label.h"
#include "frame/registry/manager_singletons.h"
#include "frame/screens/scene_controller.h"
#include "frame/storage/prefs.h"
#include "meta/travel/progress_controller.h"
#include "platform/game_services/game_services.h"
#include "remote/cloud/state_game_controller.h"
#include "remote/config/remote_configs_manager.h"
#include "remote/social/social_platform.h"
#include "ui/button.h"
#include "ui/text.h"

namespace morvane::dialogs {

void ShowSocialLoginDialog(SocialLoginDialog::ShowSocialType socialType, Action finish) {
  Host().Open(&SocialLoginDialog::Set, socialType, std::move(finish));
}

void SocialLoginDialog::Initialized() {
  Dialog::Initialized();
  // A ticked box means: do not offer this again.
  _checkBoxView->SetAction([this](bool ticked) {
    // The preference says whether the offer may still appear and the box says the opposite, hence
    // the negation here and again in ReInit: ticking stores false, and the next opening reads
    // false and shows a tick.
    frame::Prefs& prefs = frame::Prefs::Instance();
    if (_socialType == ShowSocialType::SocialNetwork) {
      prefs.SetIsActivitySocialNetworkDialog(!ticked);
    } else {
      prefs.SetIsActivityCloudDialog(!ticked);
    }
  });
  ui::SetText(*_countMoneyText,
              ui::Literal(fmt::format("<voffset=0.085em><size=72%><sprite name=\"coin\"></size></voffset>+{}",
                                      remote::Config().MvCountMoneyInSocial.Value())));
}

void SocialLoginDialog::Set(ShowSocialType socialType, Action finish) {
  _socialType = socialType;
  _finish = std::move(finish);
  EventCloseFinish.Subscribe(this, [this] { ActionFinish(); });
  EventShowStart.Subscribe(this, [this] {
    if (_socialType == ShowSocialType::SocialNetwork) {
      _socialPlatformSkeleton->PlayAnimation(SocialPlatformSkeleton::SocialPlatformSkeletonType::Show);
    }
  });
  ReInit();
  // The report carries the enum's number, 0 for SocialNetwork and 1 for SocialCloud, so reordering
  // the enum would change what is reported.
  analytics::OpenDialogSocialLoginEvent::Send(static_cast<int>(socialType));
}

void SocialLoginDialog::ReInit() {
  const frame::Prefs& prefs = frame::Prefs::Instance();
  const bool social = _socialType == ShowSocialType::SocialNetwork;
  ui::SetText(*_title, social ? "social_in_title" : "cloud_in_title");
  _icon->GetNode().SetActive(!social);
  _socialPlatformSkeleton->GetNode().SetActive(social);
  if (social) {
    ui::SetText(*_bodyText, ui::Text("social_in_body_dialog", ui::Text("socialNetwork").Resolve()));
  } else {
    ui::SetText(*_bodyText, ui::Text("cloud_in_body_dialog", ui::Text("cloud_service_name").Resolve()));
  }
  // The coins are promised only while InSocial is still false; a player for whom it is true sees
  // the social offer without an amount.
  _countMoneyText->GetNode().SetActive(social && !prefs.InSocial());
  _checkBoxView->SetState(social ? !prefs.IsActivitySocialNetworkDialog() : !prefs.IsActivityCloudDialog());
  // A successful sign-in closes the window with the button still locked, so each opening has to
  // unlock it.
  _signInButton->SetInteractable(true);
}

void SocialLoginDialog::OnClickIn() {
  if (_socialType == ShowSocialType::SocialNetwork) return OnClickInSocialNetwork();
  OnClickInCloud();
}

void SocialLoginDialog::OnClickInSocialNetwork() {
  _signInButton->SetInteractable(false);
  // Signing in sends the game to the background; coming back from it is no return from afar.
  if (auto* ads = frame::Services().Find<economy::CollapseExpandGameAds>()) ads->SetBlock();
  remote::CurrentSocialPlatform().LogIn(WhileAlive(this, [this] {
    // The callback brings no result, so the platform is asked. After a failed or abandoned sign-in
    // the window stays open and _finish stays in place for the next try.
    if (!remote::CurrentSocialPlatform().IsLoggedIn()) {
      _signInButton->SetInteractable(true);
      return;
    }
    analytics::SocialAuthReportEvent::Send(analytics::SocialAuthReportEvent::TypeSocialAuth::ReminderDialog);
    const bool granted = meta::ProgressController::IsActivityToSetHintSocial();
    // With coins, the opener hears of the end once the reward's message has gone.
    Action finish = granted ? std::exchange(_finish, {}) : Action{};
    // This handler joins the one from Set. When coins were granted, _finish is already empty by
    // now, so ActionFinish does nothing and the message alone carries the callback; otherwise
    // ActionFinish runs it. The lambda is mutable because it moves its captured callback out.
    EventCloseFinish.Subscribe(this, [granted, finish = std::move(finish)]() mutable {
      if (granted) {
        ShowUniversalDialog(UniversalDialogTypesConfig::TypeDialog::InSocialDialog,
                            remote::Config().MvCountMoneyInSocial.Value(), std::move(finish));
      }
      // An open travel plan drops its invitation row.
      if (auto* scenes = frame::Services().Find<frame::SceneController>()) {
        if (auto* plan = scenes->Controller<meta::ProgressController>()) plan->UpdateState(false);
      }
    });
    CloseWhenIdle();
  }));
}

void SocialLoginDialog::OnClickInCloud() {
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

void SocialLoginDialog::OnClickIconSocial() {
  _socialPlatformSkeleton->PlayAnimation(SocialPlatformSkeleton::SocialPlatformSkeletonType::Action);
}

void SocialLoginDialog::ActionFinish() {
  // Emptying the member before the call lets the callback open this dialog again without its new
  // _finish being wiped afterwards.
  if (Action finish = std::exchange(_finish, {})) finish();
}

}  // namespace morvane::dialogs
