// What follows a won level: the reports, the progress, and the way to the next level.
#include "analytics/reports/level_reports.h"
#include "dialogs/final/final_level_dialog.h"
#include "dialogs/final/gift_final_helper.h"
#include "dialogs/host/dialog_controller.h"
#include "dialogs/tutorials/tutorials_manager.h"
#include "frame/screens/screens_controller.h"
#include "frame/storage/game_settings.h"
#include "frame/storage/prefs.h"
#include "frame/world/countries.h"
#include "mechanics/pizza/pepper_view.h"
#include "mechanics/pizza/pizza.h"
#include "mechanics/pizza/pizza_view.h"
#include "mechanics/ranks/skill_points_logic_mechanic.h"
#include "mechanics/ranks/skill_points_views.h"
#include "meta/daily/daily_level_data.h"
#include "meta/daily/final_daily_level_dialog.h"
#include "meta/travel/grand_tour_logic_mechanic.h"
#include "presentation/audio/audio_manager.h"
#include "presentation/widgets/score_view.h"
#include "puzzle/combo/combo_logic_mechanic.h"
#include "puzzle/controls/daily_level_progress.h"
#include "puzzle/controls/language_game_view.h"
#include "puzzle/flow/flight.h"
#include "puzzle/flow/game_controller.h"
#include "puzzle/flow/level_result.h"
#include "puzzle/levels/levels_manager.h"
#include "puzzle/mechanics/mechanics_manager.h"
#include "puzzle/platter/platter.h"
#include "puzzle/screen/game_screen.h"
#include "remote/cloud/achievement_controller.h"
#include "remote/cloud/state_game_controller.h"

namespace morvane::puzzle {

using frame::Countries;
using presentation::AudioManager;

void GameController::SuccessGame(int skillPointsPerLvl) {
  puzzle::LevelState& state = *_levelState;
  analytics::CompleteLevelReportEvent::Send(state, skillPointsPerLvl);
  analytics::LevelEndReportEvent::Send(state);
  analytics::ChapterEndReportEvent::Send(state);
  dialogs::TutorialsManager& tutorials = frame::Services().TutorialsManager();
  tutorials.GetHintTutorialsHelper().StopTutorialsTime();
  tutorials.GetTutorialPizzaLetters().StopTutorial();
  tutorials.GetTutorialHand().SetAvailable(true);
  ++state.CountLevelCompleteSession;

  state.CurrentTownGame->ClearSaveState();
  const LevelResult result(*state.CurrentTownGame, state.LevelDescription->CountWords());
  if (!state.IsDailyLevel()) {
    // The town's gift is owed from the frame that stores the win, so that the game may end before its box.
    dialogs::GiftFinalHelper gift;
    gift.ReInit(result.isLastLevel, result.isLastTownInCountry && !result.isGrandCruise, state.CurrentSelectedLevel);
    gift.Owe();
  }
  if (result.isGrandCruise) {
    frame::Services().Get<meta::GrandTourLogicMechanic>().RemoveFirstLevelAndGenerateNewLastLevel();
  }
  Countries::Instance().NextLevel();
  _screen->scoreView->Hide();
  _screen->languageGameView->Hide();

  if (state.IsDailyLevel()) {
    CompleteDailyLevel();
  } else {
    CompleteUsualLevel(result);
  }
  analytics::PassedLevelsReportEvent::Send();
  ScheduleNotification(true);
}

void GameController::CompleteDailyLevel() {
  LevelsManager::ClearIndexDailyLevel();
  frame::GameSettings::Instance().LocaleDataBase.StarsDailyLevelData.SetValue(
      _screen->dailyLevelProgress->AmountStars());
  bool isNewOrder = false;
  meta::DailyLevelInfo order = meta::DailyLevelData::Instance().GenerateTasksIfNeed(isNewOrder);
  int starsCount = 0;
  meta::FinalDailyLevelDialog::MarkCompletedDailyLevel(isNewOrder, starsCount);

  tween::After(this, 0, [this, order, starsCount] {
    dialogs::Host().CloseAll();
    // A daily level ends no town.
    _hands->PickUpPizza(
        [this, order, starsCount] {
          _pizzaView->CookingMoment();
          _levelState->Platter.ClearCommonLetters();
          meta::ShowFinalDailyLevelDialog(order, starsCount, WhileAlive(this, [this] { GoToKitchenAfterDailyLevel(); }),
                                          WhileAlive(this, [this] { StartDailyLevelFromGameScreen(); }));
        },
        false);
  }).SetUnscaled();
}

void GameController::GoToKitchenAfterDailyLevel() {
  frame::Services().ScreensController().SetState(frame::ScreensState::Kitchen, {}, [this](Action done) {
    dialogs::Host().CloseAllMoment();
    AudioManager::PlayKitchenMusic();
    Clear();
    done();
  });
}

void GameController::CompleteUsualLevel(LevelResult result) {
  if (result.firstGameTown) analytics::LevelMilestoneReportEvent::Send(frame::Prefs::Instance().CurrentLevel());
  const frame::Country& lastCountry = result.lastTown->CurrentCountry();
  if (&Countries::Instance().CurrentTown().CurrentCountry() != &lastCountry) {
    analytics::PackCompleteReportEvent::Send(lastCountry.Id());
  }
  result.NoteNextTown();
  remote::AchievementController::Instance().ReportScore();

  tween::After(this, 0, [this, result] {
    dialogs::Host().CloseAll();
    _hands->PickUpPizza(
        [this, result] {
          _pizzaView->CookingMoment();
          _levelState->Platter.ClearCommonLetters();
          ShowFinalLevelDialog(result);
        },
        result.isLastLevel);
  }).SetUnscaled();
}

void GameController::ShowFinalLevelDialog(const LevelResult& result) {
  if (result.isFlyAir) AudioManager::PreLoadMusic(AudioManager::KitchenPlace);
  frame::Services().MechanicsManager().GetMechanic<ComboLogicMechanic>().Stop();
  const puzzle::LevelState& state = *_levelState;
  dialogs::ShowFinalLevelDialog({.pizzaView = _pizzaView,
                                 .idCountry = state.IndexFlag,
                                 .town = state.TownName,
                                 .currentLevel = result.currentLocalLevel,
                                 .countLevel = result.countLevel,
                                 .farther = WhileAlive(this, [this, result] { GoOn(result); }),
                                 .firstGame = result.firstGameTown,
                                 .lastLevel = result.isLastLevel,
                                 .lastTown = result.isLastTownInCountry && !result.isGrandCruise,
                                 .currentGlobalLevel = state.CurrentSelectedLevel,
                                 .shownLevel = state.CurrentLevel,
                                 .countWords = result.countWords});
  frame::Services().StateController().SaveGameState();
}

void GameController::GoOn(const LevelResult& result) {
  _pizza->Clear();
  if (result.isFlyAir) return FlyAir(result);
  StartCurrentTown(false, false);
}

}  // namespace morvane::puzzle
