/*
 * Takes the game from launch to its main scene. OnStart sets up the session and either goes
 * straight to StartLoadScene or, on a first launch, leaves that to the terms window's callback.
 * LoadScene then drives the bar from the load's progress, lets the scene activate once the bar is
 * full, and removes this node when a static flag says so.
 */
#include "frame/loading/load_controller.h"

#include "analytics/reports/lifecycle_reports.h"
#include "dialogs/account/term_use_dialog.h"
#include "economy/ads/advertising.h"
#include "engine/io/http.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "engine/task/waits.h"
#include "frame/loading/load_view.h"
#include "frame/startup/session_manager.h"
#include "frame/storage/prefs.h"
#include "presentation/audio/audio_manager.h"
#include "remote/backend/profile_analytics_manager.h"
#include "remote/notifications/notifications_manager.h"

namespace morvane::frame {

void LoadProgress::Advance(float progress) {
  // The head start of 12 is added to the real progress, so 0.5 shows 62 percent and the bar is
  // full at about 0.88.
  const int raw = static_cast<int>(progress * 100) + kStartProgress;
  // The amount changes only along with the whole percent, so the bar and its text stay in step and
  // neither goes back.
  if (std::min(raw, 100) <= percent) return;
  percent = std::min(raw, 100);
  amount = raw <= 100 ? progress + kStartAmount : 1;
}

void LoadController::OnCreate() {
  scenes::KeepAcrossLoads(GetNode());
  loadView = GetNode().Add<LoadView>();
  loadView->SetProgress(LoadProgress::kStartProgress, LoadProgress::kStartAmount);
}

void LoadController::OnStart() {
  auto& profile = remote::ProfileAnalyticsManager::Instance();
  remote::BackendManager::Instance().SetRemoteConfigAvailableSynchronization(profile);
  profile.RunRequestProfileAnalyticsDeviceId();

  // Subscribed before Init, so that an event raised during Init is heard. The process owns the
  // subscription because this component destroys itself after loading.
  SessionManager::Instance().NewSessionEvent.Subscribe(
      Owner::Process(), [] { analytics::SessionsCountReportEvent::Send(SessionManager::Instance().CountSessions()); });
  SessionManager::Instance().Init();

  if (Prefs::Instance().FirstLoading()) {
    Spawn(this, AskForTerms());
    // Nothing loads until the terms window calls back.
    return;
  } else {
    remote::NotificationsManager::Instance().RegisterNotification();
  }
  StartLoadScene();
}

Task<> LoadController::AskForTerms() {
  // Like the loading screen's words, the window waits for the frame after the first, which shows the picture alone.
  co_await Until([] { return world::FrameCount() > 1; });
  auto& terms = GetNode().AddChild<dialogs::TermUseDialog>("TermUseDialog", Placement::Filling());
  terms.ReInit([this] { StartLoadScene(); });
}

void LoadController::StartLoadScene() {
  Spawn(this, LoadScene());
  economy::AdMediationInitializer::Initialize();
  presentation::AudioManager::ActualizeMusic();
}

Task<> LoadController::LoadScene() {
  co_await EndOfFrame();
  if (http::IsReachable()) co_await Delay(kAdMediationInitDelay);

  // The load is held: the scene waits for AllowActivation, which comes only after the bar has been
  // set to 100 percent.
  scenes::HeldLoad load(kMainScene);
  for (LoadProgress shown; !shown.IsFull();) {
    co_await NextFrame();
    shown.Advance(load.Progress());
    loadView->SetProgress(shown.percent, shown.amount);
  }
  load.AllowActivation();

  // The node was kept across loads, so it doesn't go with its scene and has to destroy itself.
  co_await Until([] { return NeedDestroyAfterLoadScene; });
  GetNode().Destroy();
}

void LoadController::ShowFailure() { loadView->ShowFailure(); }

}  // namespace morvane::frame
