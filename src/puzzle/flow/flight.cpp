#include "puzzle/flow/flight.h"

#include "engine/tween/tween.h"
#include "frame/screens/scene_controller.h"
#include "frame/screens/screens_controller.h"
#include "frame/storage/game_settings.h"
#include "frame/storage/prefs.h"
#include "frame/world/countries.h"
#include "mechanics/ranks/skill_points_logic_mechanic.h"
#include "meta/celebration/photographer_view.h"
#include "meta/map/map_controller.h"
#include "meta/travel/choice_town_dialog.h"
#include "presentation/audio/audio_manager.h"
#include "puzzle/flow/game_controller.h"
#include "puzzle/mechanics/mechanics_manager.h"
#include "remote/cloud/achievement_controller.h"
#include "remote/config/remote_configs_manager.h"

namespace morvane::puzzle {
namespace {

using frame::Countries;
using frame::ScreensState;
using frame::Services;
using frame::Town;
using presentation::AudioManager;

constexpr float kMusicFadeSeconds = 1;
constexpr float kCelebrationQuietSeconds = 7;
constexpr float kFullProgress = 100;

frame::TownGrandTourData& GrandTour() { return frame::GameSettings::Instance().LocaleData.TownGrandTourData; }

Town* TownAtOr(frame::TownGrandTourData::Place place, Town* otherwise) {
  Town* town = Countries::Instance().FindTown(place.countryId, place.townId);
  return town ? town : otherwise;
}

void PlayMusicFlight() { AudioManager::PlayKitchenMusic(); }

meta::MapController* Map() { return Services().SceneController().Controller<meta::MapController>(); }

void Arrive(const LevelResult& trip) {
  Services().ScreensController().SetState(ScreensState::Game, {}, [trip](Action done) {
    Services().GameController().StartGame(Countries::Instance().CurrentTown(), true);
    done();
    if (trip.isGrandCruise || trip.isLastTownInCountry) AudioManager::PlayGameMusic(*trip.nextTown);
  });
}

void Fly(LevelResult trip) {
  if (trip.isChangeTownInGrandTour)
    trip.nextTown = TownAtOr({GrandTour().CountryId(), GrandTour().TownId()}, trip.nextTown);
  AudioManager::PreLoadMusic(AudioManager::PlaceGameMusic(*trip.nextTown));
  meta::MapController* map = Map();
  if (!map) return Arrive(trip);
  map->ShowMap(trip.lastTown->CurrentCountry().Id(), trip.lastTown->Id(), trip.nextTown->CurrentCountry().Id(),
               trip.nextTown->Id(), [trip] { Arrive(trip); });
}

void FlyOrChoiceAndFly(const LevelResult& trip) {
  if (trip.isGrandCruise) PlayMusicFlight();
  if (trip.isChangeTownInGrandTour && remote::Config().MvGrandTourChooseCity.Value()) {
    meta::ShowChoiceTownInGrandTourDialog([trip] { Fly(trip); });
    return;
  }
  Fly(trip);
}

void Air(LevelResult trip) {
  if (trip.isGrandCruise && trip.isChangeTownInGrandTour)
    trip.lastTown = TownAtOr(GrandTour().LastTown(), trip.lastTown);
  Services().ScreensController().SetState(
      ScreensState::Map, {},
      [trip](Action done) {
        if (meta::MapController* map = Map())
          map->ShowActive(trip.lastTown->CurrentCountry().Id(), trip.lastTown->Id(), false);
        done();
      },
      [trip] { FlyOrChoiceAndFly(trip); });
}

void Celebrate(const LevelResult& trip) {
  remote::AchievementController& achievements = remote::AchievementController::Instance();
  // The grand tour and the daily country come after the fifteen countries, and have no achievement.
  if (trip.idCountry >= 0 && static_cast<size_t>(trip.idCountry) < achievements.Achievements.size()) {
    achievements.ReportProgress(achievements.Achievements[trip.idCountry], kFullProgress);
  }
  frame::Prefs::Instance().SetAdwardsLastId(trip.idCountry);
  Services().MechanicsManager().GetMechanic<mechanics::SkillPointsLogicMechanic>().HideSkillPointsGameViewMoment();
  Services().ScreensController().SetState(
      ScreensState::Photographer, {},
      [](Action done) {
        Countries::Instance().UpdateLevels(false);
        done();
      },
      [trip] {
        AudioManager::MusicStopFade(kMusicFadeSeconds);
        tween::After(Services().GameController(), kCelebrationQuietSeconds, [] {
          // A quick player is in the next country by now, whose music should play on.
          if (Services().ScreensController().CurrentScreenState() != ScreensState::Game) PlayMusicFlight();
        }).SetUnscaled();
        auto* photographer = Services().SceneController().Controller<meta::PhotographerView>();
        if (!photographer) return Air(trip);
        photographer->Show(trip.idCountry, trip.isNextGrandCruise, [trip] { Air(trip); });
      });
}

}  // namespace

void FlyAir(const LevelResult& result) {
  const bool isNewCountryDone = result.isLastTownInCountry && !result.isGrandCruise &&
                                frame::Prefs::Instance().AdwardsLastId() < result.idCountry;
  if (isNewCountryDone) {
    Celebrate(result);
  } else {
    Air(result);
  }
}

}  // namespace morvane::puzzle
