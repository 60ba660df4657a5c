#include "dialogs/settings/play_service_view.h"

#include "analytics/reports/settings_tutorial_reports.h"
#include "economy/ads/interstitial_helper.h"
#include "engine/task/waits.h"
#include "frame/registry/manager_singletons.h"
#include "frame/storage/prefs.h"
#include "platform/game_services/game_services.h"
#include "presentation/audio/audio_manager.h"
#include "remote/cloud/state_game_controller.h"
#include "ui/box.h"

namespace morvane::dialogs {
namespace {

using analytics::SettingsClickReportEvent;
using analytics::TypeSettingsClick;

constexpr float kWatchSeconds = 0.3f;
// One above the other, as wide as the window's other buttons: the names of these services are long single words in
// several languages, which two side by side would have to shrink.
constexpr Vec2 kButtonSize{500, 80};

bool IsSignedIn() { return platform::GameServices().IsAuthenticated(); }

}  // namespace

void PlayServiceView::OnCreate() {
  ui::Box row(GetNode());
  leaderBoardButton = &row.Button({.name = "LeaderBoard",
                                   .text = "settings_leaderboard",
                                   .icon = "ui/icon_trophy",
                                   .tone = ui::Cheese,
                                   .at = ui::Top(kButtonSize.y / 2),
                                   .size = kButtonSize,
                                   .onClick = [this] { LeaderBoard(); }});
  achievementsButton = &row.Button({.name = "Achievements",
                                    .text = "settings_achievements",
                                    .icon = "ui/icon_medal",
                                    .tone = ui::Cheese,
                                    .at = ui::Bottom(kButtonSize.y / 2),
                                    .size = kButtonSize,
                                    .onClick = [this] { Achievements(); }});
}

void PlayServiceView::OnDisable() {
  _watch.Cancel();
  _watch = {};
}

void PlayServiceView::ReInit() {
  _isInActive = !IsSignedIn();
  if (_isInActive) frame::Services().StateController().ShopDelayShowCoroutine();
}

void PlayServiceView::LeaderBoard() {
  if (IsSignedIn()) {
    StartCheck(true);
  } else {
    OnClickInSocial();
  }
  analytics::LeadBoardClickSettingDialogReportEvent::Send();
}

void PlayServiceView::Achievements() {
  if (IsSignedIn()) {
    StartCheck(false);
  } else {
    OnClickInSocial();
  }
  analytics::AchievementsClickSettingDialogReportEvent::Send();
}

void PlayServiceView::StartCheck(bool isLeaderBoard) {
  // The leaderboard has always been reported as "awards" and the achievements as "rating".
  SettingsClickReportEvent::Send(isLeaderBoard ? TypeSettingsClick::Awards : TypeSettingsClick::Rating);
  presentation::AudioManager::Play(presentation::SoundType::BSettingsOther, true);
  // The services' screen is no leaving of the game that an interstitial should greet.
  if (auto* ads = frame::Services().Find<economy::CollapseExpandGameAds>()) ads->SetBlock();
  if (!_watch.IsRunning()) _watch = Spawn(this, WatchSignIn(this));
  remote::StateGameController& cloud = frame::Services().StateController();
  if (isLeaderBoard) {
    cloud.ShowLeaderBoard();
  } else {
    cloud.ShowAchievementsUI();
  }
}

void PlayServiceView::OnClickInSocial() {
  // Signing in keeps the return from its screens free of an interstitial.
  frame::Services().StateController().InSocial(WhileAlive(this, [this] { ReInit(); }), true);
}

Task<> PlayServiceView::WatchSignIn(PlayServiceView* view) {
  for (;;) {
    co_await Delay(kWatchSeconds, TimeBase::Unscaled);
    const bool signedIn = IsSignedIn();
    // Signed in or out since the last look.
    if (view->_isInActive == signedIn) {
      view->ReInit();
      frame::Prefs::Instance().SetIsSocialIn(signedIn);
    }
  }
}

}  // namespace morvane::dialogs
