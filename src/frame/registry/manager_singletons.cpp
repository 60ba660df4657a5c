#include "frame/registry/manager_singletons.h"

#include <fmt/format.h>

#include <stdexcept>

#include "analytics/reports/navigation_reports.h"
#include "frame/screens/screens_controller.h"
#include "presentation/audio/audio_manager.h"

namespace morvane::frame {

void ManagerSingletons::PlayGame(analytics::PlayTypeClick playTypeClick, Town* /*town*/) const {
  analytics::PlayClickReportEvent::Send(playTypeClick);
  presentation::AudioManager::Play(presentation::SoundType::BPizza, true);
  ScreensController().SetState(ScreensState::Game, {}, [](Action done) {
    // TODO(puzzle): without a town, take the first daily town for PlayCook, else UpdateLevels and the current town;
    // SetStartLevelFromKitchen; StartGame(town, true, false); PlayGameMusic of the current town.
    Call(done);
  });
}

void ManagerSingletons::ThrowMissing(const char* request) {
  throw std::logic_error(fmt::format("A service was used before the main scene made it: {}", request));
}

}  // namespace morvane::frame
