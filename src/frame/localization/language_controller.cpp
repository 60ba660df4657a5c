/*
 * Carries a change of language from the button press to the refreshed views. Both click handlers
 * report the click and open the dialog with a callback, which leads to one of the Apply methods,
 * and both of those go through ChangeState. In the game, the level is saved before the dialog
 * opens and is started again once the texts have changed.
 */
#include "frame/localization/language_controller.h"

#include "analytics/reports/settings_tutorial_reports.h"
#include "dialogs/account/language_dialog.h"
#include "frame/localization/localized.h"
#include "frame/registry/manager_singletons.h"
#include "frame/screens/scene_controller.h"
#include "frame/screens/screens_controller.h"
#include "frame/world/countries.h"
#include "meta/kitchen/kitchen_controller.h"
#include "meta/travel/progress_controller.h"
#include "presentation/audio/audio_manager.h"
#include "puzzle/flow/game_controller.h"

namespace morvane::frame {
namespace {

void AnswerClick() {
  analytics::SettingsClickReportEvent::Send(analytics::TypeSettingsClick::Language);
  presentation::AudioManager::Play(presentation::SoundType::BLanguage, /*vibration=*/true);
}

}  // namespace

void LanguageController::ChangeLanguage() {
  AnswerClick();
  // The dialog can call back much later, so the callback is bound to the life of this controller.
  dialogs::ShowLanguageDialog(WhileAlive(this, [this](CloseWindows finish) { ApplyLanguage(finish); }));
}

void LanguageController::ChangeLanguageInGame(Action closeSettingDialog) {
  AnswerClick();
  // While the keys are still those of the old language.
  Services().GameController().LevelState().Save();
  dialogs::ShowLanguageDialog(WhileAlive(this, [this, closeSettingDialog](CloseWindows finish) {
    ApplyLanguageInGame(std::move(finish), closeSettingDialog);
  }));
}

void LanguageController::ApplyLanguage(const CloseWindows& finish) {
  ChangeState();
  Call(finish, false);
}

void LanguageController::ApplyLanguageInGame(CloseWindows finish, Action closeSettingDialog) {
  Services().GameController().GameStateProcess().SetGameActivity(false);
  Services().ScreensController().PlayTransitionBetweenScreens({}, [=, this](const Action& done) {
    // The order counts: the windows close first, and ChangeState runs before StartGame, so that
    // the level starts with the new texts and the current town is read from updated levels.
    Call(finish, true);
    Call(closeSettingDialog);
    ChangeState();
    Services().GameController().Clear();
    Services().GameController().StartGame(Countries::Instance().CurrentTown(), true);
    done();
  });
}

Task<> LanguageController::AwakeCall(BreakerHelper& breakerHelper) {
  // Start-up raises only the event; the refreshing in ChangeState is not part of it.
  ChangeLanguageEvent.Raise();
  co_await breakerHelper.Await();
}

void LanguageController::ChangeState() {
  Localized::Instance().UpdateLocalized();
  Countries::Instance().UpdateLevels(false);
  // While the travel plan is open, it follows.
  if (auto* scenes = Services().Find<SceneController>()) {
    if (auto* plan = scenes->Controller<meta::ProgressController>()) plan->UpdateState(false);
  }
  if (auto* kitchen = meta::KitchenController::Loaded()) kitchen->UpdateStateView();
  // Last, because subscribers may read the texts and levels refreshed above.
  ChangeLanguageEvent.Raise();
}

}  // namespace morvane::frame
