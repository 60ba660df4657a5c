// How a level starts: it is chosen, laid out and brought in; then windows and tutorials get their turn.
#include "analytics/reports/level_reports.h"
#include "dialogs/host/dialog_controller.h"
#include "dialogs/start/dialog_helper.h"
#include "dialogs/tutorials/tutorials_manager.h"
#include "economy/ads/banner_helper.h"
#include "economy/remuneration/remuneration_manager.h"
#include "engine/host/memory.h"
#include "engine/task/waits.h"
#include "frame/localization/localized.h"
#include "frame/storage/game_settings.h"
#include "frame/storage/prefs.h"
#include "frame/world/countries.h"
#include "mechanics/book/book_logic_mechanic.h"
#include "mechanics/book/book_manager.h"
#include "mechanics/hints/hint_tv_logic_mechanic.h"
#include "mechanics/hints/video_view.h"
#include "mechanics/pizza/pepper_view.h"
#include "meta/travel/grand_tour_logic_mechanic.h"
#include "presentation/widgets/score_view.h"
#include "puzzle/controls/city_view.h"
#include "puzzle/controls/daily_level_progress.h"
#include "puzzle/controls/kitchen_button_view.h"
#include "puzzle/controls/language_game_view.h"
#include "puzzle/flow/game_controller.h"
#include "puzzle/flow/level_start_steps.h"
#include "puzzle/flow/scenery_town.h"
#include "puzzle/levels/levels_load_server.h"
#include "puzzle/levels/levels_manager.h"
#include "puzzle/mechanics/mechanics_manager.h"
#include "puzzle/platter/platter.h"
#include "puzzle/screen/game_screen.h"
#include "remote/notifications/notifications_manager.h"

namespace morvane::puzzle {
namespace {

using frame::Countries;
using frame::Prefs;
using frame::Services;
using frame::Town;

// Before the windows of a level's start get their turn: the doors open, or the last letter settles.
constexpr float kPauseAfterMoment = 0.7f;
constexpr float kPauseAfterLetters = 0.1f;

bool IsGrandCruise(const Town& town) { return town.TownTypeValue() == Town::TownType::GrandCruise; }

bool IsVeryFirstLevel(const Town& town) {
  return town.CurrentCountry().Id() == 0 && town.Id() == 0 && town.IsFirstLevel();
}

int LevelNumber(const Town& town) {
  switch (town.TownTypeValue()) {
    case Town::TownType::DailyLevel: return LevelsManager::GetIndexDailyLevel();
    case Town::TownType::GrandCruise:
      return frame::Services().Get<meta::GrandTourLogicMechanic>().GetIndexCurrentLevel();
    case Town::TownType::Usual: break;
  }
  return town.CurrentGlobalLevel();
}

}  // namespace

void GameController::StartGame(Town& town, bool isMoment, bool isIgnoreWheelFortuneDialog) {
  _hands->Clear();
  Countries::Instance().CurrentPositionTown(town);
  StartCurrentTown(isMoment, isIgnoreWheelFortuneDialog);
}

void GameController::StartCurrentTown(bool isMoment, bool isIgnoreWheelFortuneDialog) {
  _isIgnoreWheelFortuneDialog = isIgnoreWheelFortuneDialog;
  _screen->scoreView->Clear();
  puzzle::LevelState& state = *_levelState;
  Town& town = Countries::Instance().CurrentTown();
  state.CurrentTownGame = &town;
  state.CurrentSelectedLevel = town.MinGlobalLevel() + town.LocalCurrentLevel();
  state.CurrentLevel = IsGrandCruise(town) ? Prefs::Instance().CurrentLevel() : state.CurrentSelectedLevel;
  const bool isDaily = state.IsDailyLevel();
  if (isDaily) frame::GameSettings::Instance().LocaleDataBase.IsEnteredCurrentDailyOrder.SetValue(true);

  const Town& scenery = SceneryTown(town);
  state.IndexFlag = scenery.CurrentCountry().Id();
  if (!isDaily) state.TownName = frame::Localized::Instance().GetLanguageText(scenery.Key());
  const std::shared_ptr<LevelDescription> level = ChooseLevel(town);
  _screen->cityView->ReInit(state, IsGrandCruise(town), !isDaily);
  Services().TutorialsManager().StartGame(town.CurrentCountry().Id());
  _screen->languageGameView->ReInit(IsVeryFirstLevel(town));

  state.ReInitStartDateTimeNew();
  state.ReInit(level, isDaily ? Countries::Instance().GetLastTown() : town, isMoment);
  _screen->dailyLevelProgress->ReInit(isDaily, level->CountWords());
  mechanics::BookManager::Instance().ReInit(state);
  ShowLevel(isMoment);

  analytics::StartLevelReportEvent::Send(state);
  remote::NotificationsManager::Instance().CheckGiftAvailable(false);
  ScheduleNotification(isDaily);
}

std::shared_ptr<LevelDescription> GameController::ChooseLevel(Town& town) {
  Prefs& prefs = Prefs::Instance();
  const int number = LevelNumber(town);
  const int idCountry = town.CurrentCountry().Id();

  // A level in progress stays with its set, so that an update never changes it under the player's board.
  int version = prefs.GetMvLvlBuildVersion(idCountry, town.Id());
  if (version < 0) version = LevelsLoadServer::BuildVersion();
  auto level =
      LevelsManager::Instance().GetLevel({prefs.CurrentLanguage(), version, number}, !_levelState->IsDailyLevel());
  prefs.SetMvLvlBuildVersion(idCountry, town.Id(), level->Version);

  Services().LevelsLoadServer().LoadingLevelsIfNeed(IsGrandCruise(town) ? prefs.CurrentLevel() : number);
  return level;
}

void GameController::ShowLevel(bool isMoment) {
  Services().MechanicsManager().OpenLevel(*_levelState->BaseCurrentTownGame);
  // A feature may cover the new board first, such as a country's welcome, and the level starts once it is gone.
  const LevelStartContext context{.isDailyLevel = _levelState->IsDailyLevel(),
                                  .isGrandCruise = IsGrandCruise(*_levelState->CurrentTownGame)};
  // A gift that the last run won and did not get to show comes first.
  economy::Remuneration().ShowOwed(WhileAlive(this, [this, context, isMoment] {
    RunLevelStartSteps(this, context, [this, isMoment] { ShowLevelBoard(isMoment); });
  }));
}

void GameController::ShowLevelBoard(bool isMoment) {
  const auto showLevelLine = [this] {
    if (!_levelState->IsDailyLevel()) {
      _screen->scoreView->Show(_levelState->CurrentLevel + 1,
                               _levelState->CurrentTownGame->TownTypeValue() == Town::TownType::GrandCruise);
    }
    if (auto* tv = Services().Find<mechanics::HintTvLogicMechanic>()) tv->HintTvButton().videoView->PlayStrap(-1);
  };
  const auto finish = [this, isMoment, isDaily = _levelState->IsDailyLevel()] {
    tween::After(this, isMoment ? kPauseAfterMoment : kPauseAfterLetters, [this, isDaily] {
      remote::NotificationsManager::Instance().GetGift(
          WhileAlive(this, [this, isDaily](bool given) { Spawn(this, FinishStartGame(given, isDaily)); }), false);
    }).SetUnscaled();
  };

  if (isMoment) {
    _hands->MakePizzaMoment();
    _screen->platter->ShowLettersMoment();
    _screen->languageGameView->ShowMoment();
    finish();
    showLevelLine();
  } else {
    _hands->MakePizzaDuration([this, finish, showLevelLine] {
      _screen->platter->ShowLetters(finish);
      showLevelLine();
      _screen->languageGameView->Show();
    });
  }
}

Task<> GameController::FinishStartGame(bool isGiftGiven, bool isDailyLevel) {
  // The last level's windows and flights are gone and the new board is made: what they freed goes back now.
  host::ReturnFreedMemory();
  const auto isNotBlock = [this] { return IsNotBlock(); };
  co_await Until(isNotBlock);
  if (!isGiftGiven && !isDailyLevel) {
    dialogs::Host().GetDialogHelper().ShowDialogStartGame();
    co_await Until(isNotBlock);
    if (std::exchange(_cancelFinishStartProcessByDailyLevel, false)) co_return;
  }

  _gameStateProcess.SetGameActivity(true);
  Town& town = *_levelState->CurrentTownGame;
  if (town.TownTypeValue() == Town::TownType::Usual) {
    Services().MechanicsManager().GetMechanic<mechanics::BoardWithRopeLogicMechanic>().UseComplicatedLevelWarning(
        *_levelState->LevelDescription, WhileAlive(this, [this] { _gameStateProcess.SetGameActivity(true); }));
  }
  _screen->kitchenButtonView->ReInit(town);
  // A window of this start, such as a weekly event's, may have asked for no tutorial this time.
  const bool isIgnoreTutorial = !isGiftGiven && !isDailyLevel && dialogs::Host().GetDialogHelper().IsIgnoreTutorial();
  co_await Until([this] { return _gameStateProcess.GameActivity(); });

  co_await Until(isNotBlock);
  if (dialogs::TutorialTypeDialog tutorial;
      !isIgnoreTutorial && Services().TutorialsManager().ShowTutorialDialogIfAvailable(town, tutorial)) {
    if (tutorial == dialogs::TutorialTypeDialog::Lvl1) dialogs::TutorialPizzaLetters::InitAndPlayTutorial();
    // The daily order is explained from the kitchen button; its suggestion would only get in the way now.
    if (tutorial == dialogs::TutorialTypeDialog::KitchenVisitorGameScreenButton) {
      dialogs::DailyLevelSuggestDialogHelper::BlockCurrentSession();
    }
    co_await Until([this] { return IsNotBlockWithNotProcessingScreen(); });
    _screen->kitchenButtonView->ReInit(town);
  }
  Services().MechanicsManager().StartLevelLastStep();
  _isStartedLevelFromKitchen = false;

  co_await NextFrame();
  co_await Until([this] { return IsNotBlockWithNotProcessingScreen(); });
  if (economy::BannerHelper* banner = economy::Banner())
    banner->ShowBanner(economy::BannerPlacement::BannerOnGameScreen, false);
}

}  // namespace morvane::puzzle
