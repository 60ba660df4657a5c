/*
 * Brings this device's progress and the game services' copy into agreement. A sign-in or a resume
 * starts a read, and LoadCallback then takes the cloud's copy, lets the player choose, or keeps
 * the local one. Until one of these paths calls BlockShutdown, Save returns without writing. The
 * progress itself is one shared object behind CurrentGameState, which the controller changes in
 * place and then saves.
 */
#include "remote/cloud/state_game_controller.h"

#include "analytics/reports/error_reports.h"
#include "analytics/reports/user_properties.h"
#include "dialogs/account/game_state_dialog.h"
#include "dialogs/host/dialog_controller.h"
#include "economy/ads/interstitial_helper.h"
#include "engine/task/waits.h"
#include "engine/util/clock.h"
#include "frame/registry/manager_singletons.h"
#include "frame/screens/screen_view.h"
#include "frame/screens/screens_controller.h"
#include "frame/startup/application_controller.h"
#include "frame/storage/prefs.h"
#include "mechanics/book/book_manager.h"
#include "platform/game_services/game_services.h"
#include "puzzle/flow/game_controller.h"
#include "remote/cloud/achievement_controller.h"

namespace morvane::remote {
namespace {

constexpr float kChoiceRetrySeconds = 1;

bool IsOnScreen(frame::ScreensState state) {
  const auto* screens = frame::Services().Find<frame::ScreensController>();
  return screens && screens->CurrentScreenState() == state;
}

}  // namespace

GameState& CurrentGameState() {
  static GameState local;
  return local;
}

void GameStatePlatform::Load(LoadCallback callback) {
  platform::GameServicesClient& services = platform::GameServices();
  // A request made while a read is under way is dropped together with its callback, so only the
  // first caller hears the result.
  if (!services.IsAuthenticated() || _isLoading) return;
  _isLoading = true;
  // Each new read closes saving again, even if an earlier copy had been dealt with.
  _isResolved = false;
  services.Read(GameState::kSaveName, [this, callback = std::move(callback)](std::optional<std::string> bytes) {
    _isLoading = false;
    // A copy that could not be read may hold anything, so nothing is written until a later read succeeds.
    if (!bytes) {
      analytics::HandledErrorInfoReportEvent::Send("AndroidStateGame.OpenSavedREadedGameGps", nullptr,
                                                   {{"isLoad", "True"}});
      return;
    }
    const GameState cloud(*bytes);
    // An invalid copy never reaches the callback. Saving opens, so the next save replaces it.
    if (!cloud.IsValid()) {
      BlockShutdown();
      return;
    }
    callback(cloud);
  });
}

void GameStatePlatform::ApplicationPause(bool paused, LoadCallback callback) {
  if (!paused) Load(std::move(callback));
}

void GameStatePlatform::Save(const GameState& state) {
  platform::GameServicesClient& services = platform::GameServices();
  if (!services.IsAuthenticated() || IsBlockSave()) return;
  if (!services.Commit(GameState::kSaveName, state.GetParametersByte(), "Saved game at " + Clock::Now().ToString())) {
    analytics::HandledErrorInfoReportEvent::Send("AndroidStateGame.SaveGame");
  }
}

Task<> StateGameController::AwakeCall(frame::BreakerHelper& breakerHelper) {
  InSocial([] { frame::Services().CollapseExpandGameAds().StartActivity(); }, false);
  co_await breakerHelper.Await();
}

void StateGameController::InSocial(Action finish, bool isButton) {
  frame::Prefs& prefs = frame::Prefs::Instance();
  // At start, a player with no remembered sign-in gets `finish` at once, and neither a sign-in nor
  // a read follows.
  if (!isButton && !prefs.IsSocialIn()) {
    if (finish) finish();
    return;
  }
  // Signing in sends the game to the background.
  frame::Services().CollapseExpandGameAds().SetBlock();
  platform::GameServices().Authenticate(WhileAlive(this, [this, finish = std::move(finish)](bool signedIn) {
    // A failed sign-in is remembered too, so the next start does not try again by itself.
    frame::Prefs::Instance().SetIsSocialIn(signedIn);
    if (finish) finish();
    if (signedIn) {
      AchievementController::Instance().SocialInSuccess();
      _stateGame.Load(WhileAlive(this, [this](const GameState& cloud) { LoadCallback(cloud); }));
    }
    analytics::PlayServicesUserProperty::Send(signedIn);
  }));
}

void StateGameController::OnPause(bool paused) {
  // With a choice pending, a resume offers the waiting copy again and reads nothing new. The
  // running check keeps two waits from showing the dialog twice.
  if (_cloudWaiting) {
    if (!paused && !_choiceWait.IsRunning()) _choiceWait = Spawn(this, WaitAndShowChoice(this));
    return;
  }
  _stateGame.ApplicationPause(paused, WhileAlive(this, [this](const GameState& cloud) { LoadCallback(cloud); }));
}

void StateGameController::LoadCallback(const GameState& cloud) {
  GameState& local = CurrentGameState();
  // The choice is tested first, since version numbers only compare within one history. After that,
  // local 12 against cloud 15 takes the cloud's copy, while 15 against 15 or 12 keeps the local
  // one and opens saving.
  if (local.IsOpenChoiceGameStateDialog(cloud)) {
    _cloudWaiting = cloud;
    _choiceWait = Spawn(this, WaitAndShowChoice(this));
  } else if (local.VersionSave() < cloud.VersionSave()) {
    UpdateGame(cloud, false);
  } else {
    _stateGame.BlockShutdown();
  }
}

Task<> StateGameController::WaitAndShowChoice(StateGameController* controller) {
  for (;;) {
    const auto* host = frame::Services().Find<dialogs::DialogController>();
    const bool isFree = !(host && host->ActivityDialog()) && !IsOnScreen(frame::ScreensState::Map) &&
                        !IsOnScreen(frame::ScreensState::Photographer);
    if (isFree) break;
    co_await Delay(kChoiceRetrySeconds, TimeBase::Unscaled);
  }
  // The copy may have been dealt with during the delays, so it is checked again.
  if (controller->_cloudWaiting) dialogs::ShowGameStateDialog(CurrentGameState(), *controller->_cloudWaiting);
  controller->_choiceWait = {};
}

void StateGameController::ChooseLocal() {
  _cloudWaiting.reset();
  // Saving must open before SaveGameState, or Save would return early and the player's choice
  // would not be sent.
  _stateGame.BlockShutdown();
  SaveGameState();
}

void StateGameController::ChooseCloud() {
  if (!_cloudWaiting) return;
  // Taking the copy out first ends the pending choice, so a second call stops at the check above.
  const GameState cloud = *std::exchange(_cloudWaiting, std::nullopt);
  UpdateGame(cloud, false);
}

void StateGameController::ShopDelayShowCoroutine() {
  _choiceWait.Cancel();
  _choiceWait = {};
}

void StateGameController::UpdateGame(const GameState& state, bool isCheatPanel) {
  GameState& local = CurrentGameState();
  const frame::Language language = frame::Prefs::Instance().CurrentLanguage();
  // Read before UpdateCurrentGame changes the same object, or the comparison below would have no
  // old level to use.
  const int levelBefore = local.GetLevelLanguage(language);
  local.UpdateCurrentGame(state);
  frame::Services().ApplicationController().UpdateStateGame(isCheatPanel);
  mechanics::BookManager::Instance().UpdateChangeCountBonusWords(false);
  // Whole at last, the progress may go to the cloud again.
  _stateGame.BlockShutdown();
  SaveGameState();
  // Going from level 12 to 15 restarts the open game. An unchanged level leaves the board alone.
  if (IsOnScreen(frame::ScreensState::Game) && state.GetLevelLanguage(language) != levelBefore) {
    frame::Services().GameController().RestartGame();
    return;
  }
}

void StateGameController::SaveGameState() {
  GameState& local = CurrentGameState();
  // The version rises even when Save then writes nothing, so changes made offline still count in
  // LoadCallback's comparison.
  local.IncrementVersion();
  _stateGame.Save(local);
}

}  // namespace morvane::remote
