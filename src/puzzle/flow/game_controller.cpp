#include "puzzle/flow/game_controller.h"

#include "analytics/reports/level_reports.h"
#include "dialogs/host/dialog_controller.h"
#include "dialogs/tutorials/tutorial_dialog.h"
#include "dialogs/tutorials/tutorials_manager.h"
#include "engine/scene/world.h"
#include "engine/util/strings.h"
#include "frame/device/hardware_buttons_controller.h"
#include "frame/loading/load_controller.h"
#include "frame/localization/language_controller.h"
#include "frame/screens/scene_controller.h"
#include "frame/screens/screens_controller.h"
#include "frame/startup/store_entry.h"
#include "frame/world/countries.h"
#include "mechanics/pizza/pepper_view.h"
#include "mechanics/pizza/pizza.h"
#include "mechanics/pizza/pizza_view.h"
#include "meta/map/map_controller.h"
#include "presentation/audio/audio_manager.h"
#include "presentation/vfx/vfx_manager.h"
#include "presentation/widgets/coins_view.h"
#include "presentation/widgets/score_view.h"
#include "puzzle/controls/kitchen_button_view.h"
#include "puzzle/flow/scenery_town.h"
#include "puzzle/mechanics/mechanics_manager.h"
#include "puzzle/platter/platter.h"
#include "puzzle/screen/game_screen.h"
#include "remote/links/dynamic_link_manager.h"
#include "remote/notifications/notifications_manager.h"
#include "ui/place.h"

namespace morvane::puzzle {
namespace {

using frame::Countries;
using frame::Services;
using presentation::AudioManager;
using presentation::SoundType;

// Closes the doors, does the work and opens them again, with the back key blocked meanwhile.
void BehindTheDoors(Action work) {
  // The doors' own block, which the screens' controller holds.
  const Owner doors = Services().ScreensController();
  Services().HardwareButtonsController().SetBlock(doors, true);
  Services().ScreensController().PlayTransitionBetweenScreens(
      {},
      [work = std::move(work)](Action done) {
        work();
        done();
      },
      [doors] { Services().HardwareButtonsController().SetBlock(doors, false); });
}

}  // namespace

GameController::GameController() = default;
GameController::~GameController() = default;

void GameController::OnCreate() {
  auto& view = GetNode().Add<frame::ScreenView>();
  view.SetInterface(this);
  Services().ScreensController().SetScreenView(frame::ScreensState::Game, view);
  _screen = &GetNode().Add<GameScreen>(_gameStateProcess);
}

Task<> GameController::AwakeCall(frame::BreakerHelper& breaker) {
  Platter& platter = *_screen->platter;
  _pizzaView = &platter.PizzaRectTransform().AddChild<mechanics::PizzaView>("PizzaView", Placement::Filling());
  _pepperView = &platter.GetNode().AddChild<mechanics::PepperView>("Pepper", ui::Center());
  _hands = &platter.GetNode().Parent()->AddChild<mechanics::Hands>("Hands", platter.GetNode().GetPlacement(),
                                                                   platter.GetNode());
  _pizza = std::make_unique<mechanics::Pizza>(_pizzaView);
  _levelState.emplace(*_screen->salverWords, platter, *_pizza, Countries::Instance().CurrentTown());
  _screen->coinsView->OnClickEvent.Subscribe(this, [] { frame::OpenStore(frame::StoreOpenFrom::GameScreen); });
  _screen->coinsView->UpdateStateAvailable(frame::HasStore());
  world::Paused().Subscribe(this, [this](bool paused) { OnApplicationPause(paused); });
  co_await breaker.Await();
}

Task<> GameController::StartCall(frame::BreakerHelper& breaker) {
  Services().LanguageController().ChangeLanguageEvent.Subscribe(this, [this] { ScheduleNotification(true); });
  remote::DynamicLinkManager::Instance().EventDynamicLinkApply.Subscribe(this, [this] { OnDynamicLinkApply(); });
  Services().ScreensController().FirstShow(
      [this](bool isIgnoreWheelFortuneDialog) {
        GameScreen::ReadAhead();
        StartGame(Countries::Instance().CurrentTown(), true, isIgnoreWheelFortuneDialog);
        AudioManager::PlayGameMusic(Countries::Instance().CurrentTown());
        frame::LoadController::NeedDestroyAfterLoadScene = true;
      },
      [] {
        AudioManager::PlayKitchenMusic();
        frame::LoadController::NeedDestroyAfterLoadScene = true;
      });
  co_await breaker.Await();
}

// A grant that moved the player on in this town restarts the level in play.
void GameController::OnDynamicLinkApply() {
  Countries& countries = Countries::Instance();
  const int before = countries.CurrentTown().CurrentGlobalLevel();
  countries.UpdateLevels(false);
  if (countries.CurrentTown().CurrentGlobalLevel() <= before) return;
  dialogs::Host().CloseAll();
  RestartGame();
}

LevelDescription& GameController::CurrentLevelDescription() const {
  if (!_levelState || !_levelState->LevelDescription) throw std::logic_error("No level has been started yet.");
  return *_levelState->LevelDescription;
}

void GameController::PlaySpicesShow() const {
  _pepperView->Play([view = Ref<mechanics::PizzaView>(_pizzaView)](mechanics::TypeSpice type) {
    if (view) view->PlaySpicesShow(type);
  });
}

bool GameController::IsNotBlock() const {
  return !dialogs::Host().IsBusy() && !Services().VfxManager().IsActivityRemuneration();
}

bool GameController::IsNotBlockWithNotProcessingScreen() const {
  return IsNotBlock() && !Services().ScreensController().IsProcessing();
}

void GameController::OnApplicationPause(bool paused) {
  if (paused) return;
  const bool isPlaying = _gameStateProcess.GameActivity();
  if (isPlaying) _levelState->ReInitStartDateTimeNew();
  // A new plan replaces the old, so whatever the old one promised is looked for first; it is given only in play.
  remote::NotificationsManager::Instance().CheckGiftAvailable(isPlaying);
  ScheduleNotification(!isPlaying || _levelState->IsDailyLevel());
}

void GameController::ScheduleNotification(bool onlyNotPattern) const {
  const LevelDescription* level = _levelState ? _levelState->LevelDescription.get() : nullptr;
  const auto quoted = [](std::string_view text) { return "\"" + strings::ToUpper(text) + "\""; };
  remote::NotificationsManager::Instance().Schedule(quoted(level ? level->CommonLettersValue : ""),
                                                    quoted(level ? level->LongWord : ""), onlyNotPattern);
}

bool GameController::LetHide() {
  if (_gameStateProcess.GameActivity()) KitchenOnClick(false);
  return false;
}

void GameController::HideStartScreen() {
  dialogs::CloseTutorialOfGameScreen();
  if (!_gameStateProcess.GameActivity()) return;
  _gameStateProcess.SetGameActivity(false);
  AudioManager::PlayKitchenMusic(true);
  Services().MechanicsManager().CloseLevel(0, false);
  _levelState->Save();
  Clear();
}

void GameController::Clear() {
  dialogs::TutorialsManager& tutorials = Services().TutorialsManager();
  tutorials.GetHintTutorialsHelper().StopTutorialsTime();
  tutorials.GetHintTutorialsHelper().StopTutorials(true);
  tutorials.GetTutorialPizzaLetters().StopTutorial();
  _pizza->Clear();
  _hands->Clear();
  _screen->platter->ClearCommonLetters();
  _screen->scoreView->Clear();
  Countries::Instance().UpdateLevels(false);
}

void GameController::KitchenOnClick(bool isActiveBtnVisitor) {
  analytics::ClickKitchenButtonReportEvent::Send(*_levelState, isActiveBtnVisitor);
  AudioManager::Play(SoundType::BSettingsOther, true);
  Services().ScreensController().SetState(frame::ScreensState::Kitchen, {}, [](Action done) { done(); });
}

void GameController::ShowMapOnClick() {
  AudioManager::Play(SoundType::BSettingsOther, true);
  Services().ScreensController().SetState(frame::ScreensState::Map, {}, [this](Action done) {
    const frame::Town& town = SceneryTown(*_levelState->CurrentTownGame);
    auto* map = Services().SceneController().Controller<meta::MapController>();
    if (map) map->ShowActive(town.CurrentCountry().Id(), town.Id(), true);
    done();
    if (map) map->ShowMapUser(town.CurrentCountry().Id(), town.Id());
  });
}

void GameController::RestartGame() {
  if (Services().HardwareButtonsController().Block()) return;
  BehindTheDoors([this] {
    if (_gameStateProcess.GameActivity()) {
      Services().MechanicsManager().CloseLevel(0, false);
      _levelState->CurrentTownGame->ClearSaveState();
      Clear();
    }
    _screen->platter->StopFirstLevelTutorial();
    dialogs::Host().CloseAll();
    StartGame(Countries::Instance().CurrentTown(), true);
  });
}

void GameController::StartDailyLevelFromGameScreen() {
  BehindTheDoors([this] {
    dialogs::Host().CloseAllMoment();
    _screen->kitchenButtonView->DisableCurrentReminderVisitor();
    Clear();
    StartGame(*Countries::Instance().DailyBonus().Towns().front(), true);
  });
}

}  // namespace morvane::puzzle
