#include "meta/travel/progress_controller.h"

#include "analytics/reports/map_reports.h"
#include "analytics/reports/navigation_reports.h"
#include "engine/scene/node.h"
#include "engine/widgets/scroll_view.h"
#include "frame/registry/manager_singletons.h"
#include "frame/screens/scene_controller.h"
#include "frame/screens/screens_controller.h"
#include "frame/storage/prefs.h"
#include "frame/world/countries.h"
#include "presentation/audio/audio_manager.h"
#include "puzzle/flow/game_controller.h"
#include "ui/button.h"
#include "ui/text.h"
#include "ui/theme.h"

namespace morvane::meta {
namespace {

using frame::Countries;
using frame::Services;

}  // namespace

void ProgressController::OnCreate() {
  Layout();
  auto& view = GetNode().Add<frame::ScreenView>();
  view.SetInterface(this);
  Services().ScreensController().SetScreenView(frame::ScreensState::Progress, view);
  Services().SceneController().SetControllerScene(*this);
  UpdateState(true);
}

void ProgressController::UpdateState(bool isAwake) {
  const int level = frame::Prefs::Instance().CurrentLevel();
  frame::Town* current = nullptr;
  for (CountryView& view : _countries) {
    const bool locked = level < view.country->MinGlobalLevel();
    const bool finished = view.country->MaxGlobalLevel() < level;
    view.block->SetGrey(locked);
    view.sticker->SetActive(finished);
    view.reward->SetActive(finished);
    view.rewardHidden->SetActive(!finished);
    for (TownView& row : view.towns) {
      const bool townLocked = level < row.town->MinGlobalLevel();
      row.button->SetInteractable(!townLocked);
      row.button->SetGrey(townLocked);
      row.lock->SetActive(townLocked);
      row.check->SetActive(!row.town->FirstGame());
      ui::SetText(*row.progress,
                  ui::Literal(fmt::format("{}/{}", row.town->CurrentLevelMax(), row.town->CountLevel())));
      if (!townLocked && (row.town->FirstGame() || !current)) current = row.town;
    }
  }
  const bool cruiseOpen = level >= Countries::Instance().GrandCruise().MinGlobalLevel();
  grandCruiseButton->SetInteractable(cruiseOpen);
  grandCruiseButton->SetGrey(!cruiseOpen);
  grandCruiseLock->SetActive(!cruiseOpen);
  _currentTownScroll = cruiseOpen ? Countries::Instance().GrandCruise().Towns().front() : current;
  if (_currentTownScroll && !isAwake) ScrollToCountries(*_currentTownScroll);
}

void ProgressController::ScrollToCountries(const frame::Town& town) {
  float offset = 0;
  for (const CountryView& view : _countries) {
    if (view.country == &town.CurrentCountry()) {
      const float block = view.block->Height();
      if (town.Id() >= 5 && block > scroll->GetNode().Height()) offset += block - scroll->GetNode().Height();
      break;
    }
    offset += view.block->Height() + ui::kGap;
  }
  scroll->SetOffset(std::min(offset, scroll->MaxOffset()));
}

void ProgressController::StartGame(frame::Town& town) {
  if (Services().ScreensController().IsProcessing() || !backButton->IsInteractable()) return;
  backButton->SetInteractable(false);
  Services().PlayGame(analytics::PlayTypeClick::PlayProgressChoice, &town);
}

void ProgressController::BackOnClick() {
  if (Services().ScreensController().IsProcessing() || !backButton->IsInteractable()) return;
  backButton->SetInteractable(false);
  Services().GameController().ShowMapOnClick();
}

bool ProgressController::LetHide() {
  if (!backButton->IsInteractable()) return false;
  backButton->SetInteractable(false);
  return true;
}

void ProgressController::ShowStartScreen() {
  analytics::SelectPackScreenReportEvent::Send();
  if (_currentTownScroll) ScrollToCountries(*_currentTownScroll);
}

void ProgressController::ShowFinishScreen() { backButton->SetInteractable(true); }

}  // namespace morvane::meta
