/*
 * Takes a play click to a running level, and raises the error for a service that is not there.
 * PlayGame hands the screens controller a callback that chooses the town, starts the level and its
 * music, and only then calls `done`.
 */
#include "frame/registry/manager_singletons.h"

#include <fmt/format.h>

#include <stdexcept>

#include "analytics/reports/navigation_reports.h"
#include "frame/screens/screens_controller.h"
#include "frame/world/countries.h"
#include "presentation/audio/audio_manager.h"
#include "puzzle/flow/game_controller.h"

namespace morvane::frame {
namespace {

Town& TownMeantBy(analytics::PlayTypeClick playTypeClick) {
  Countries& countries = Countries::Instance();
  // The daily bonus must have at least one town here, as the first is used unchecked.
  if (playTypeClick == analytics::PlayTypeClick::PlayCook) return *countries.DailyBonus().Towns().front();
  // Brought up to date first, because the current town is read from the levels right after.
  countries.UpdateLevels(false);
  return countries.CurrentTown();
}

}  // namespace

void ManagerSingletons::PlayGame(analytics::PlayTypeClick playTypeClick, Town* town) const {
  analytics::PlayClickReportEvent::Send(playTypeClick);
  presentation::AudioManager::Play(presentation::SoundType::BPizza, true);
  ScreensController().SetState(ScreensState::Game, {}, [playTypeClick, town](Action done) {
    puzzle::GameController& game = Services().GameController();
    game.SetStartLevelFromKitchen();
    // The town is worked out only when none was given, and only when this callback runs, not at
    // the click.
    game.StartGame(town ? *town : TownMeantBy(playTypeClick), true);
    presentation::AudioManager::PlayGameMusic(Countries::Instance().CurrentTown());
    Call(done);
  });
}

void ManagerSingletons::ThrowMissing(const char* request) {
  // The request is the signature of the Get that failed, so the message names the service's type.
  throw std::logic_error(fmt::format("A service was used while the main scene did not hold it: {}", request));
}

}  // namespace morvane::frame
