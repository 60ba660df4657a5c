/*
 * Handles the key that opens all cells of its letter, and the star word won by a streak. The key
 * is put on a cell as the level is set up; when that cell opens, the other closed cells of the
 * letter go to the lightning mechanic, or coins fly if there are none. After a streak, a row of
 * checks decides whether a star word is marked, and the board is then given its markers, shown and
 * saved.
 */
#include "mechanics/board/opener_logic_mechanic.h"
#include "frame/registry/manager_singletons.h"
#include "puzzle/grid/letter_view.h"

#include "analytics/reports/hint_reports.h"
#include "analytics/reports/resource_type.h"
#include "engine/util/random.h"
#include "frame/storage/prefs.h"
#include "mechanics/board/board_access.h"
#include "mechanics/board/board_rules.h"
#include "mechanics/board/marker_show.h"
#include "mechanics/board/star_logic_mechanics.h"
#include "mechanics/hints/lightning_logic_mechanic.h"
#include "puzzle/grid/salver_words.h"
#include "puzzle/state/level_state.h"
#include "remote/config/remote_configs_manager.h"

namespace morvane::mechanics {
namespace {

using puzzle::LetterView;
using puzzle::Mechanic;

constexpr float kOpenStart = 0.2f;
constexpr float kOpenSeconds = 0.4f;
constexpr int kEveryCellOfTheLetter = -1;
constexpr int kPercent = 100;

// Cells that are already open count as well.
bool Carries(Mechanic mechanic) {
  return std::ranges::any_of(Grid().LetterViews(),
                             [mechanic](const LetterView* cell) { return cell->IndexTypeMechanic == mechanic; });
}

}  // namespace

OpenerLogicMechanic::OpenerLogicMechanic() : MarkerMechanic("opener") {}

void OpenerLogicMechanic::Apply() {
  // A board that already has a key keeps it, so applying twice adds no second one.
  if (Carries(Mechanic::Opener)) return;
  if (puzzle::Cell* cell = BoardRules::OpenerCell(AsCells(Grid().LetterViews()), Random::Shared())) {
    cell->IndexTypeMechanic = Mechanic::Opener;
  }
}

void OpenerLogicMechanic::ShowStartLevelAnimation() { ShowMarkers(Mechanic::Opener, StarWordLogicMechanic::kShowTime); }

void OpenerLogicMechanic::UseCell(LetterView& cell, puzzle::BaseMechanicView& view) {
  view.ReturnInPool();
  Views others;
  int ofLetter = 0;
  // The total takes in the opened cell and those opened before, while the list holds just the
  // closed ones. With five cells of a letter, one open earlier and the key opened now, the list
  // has 3 and the total is 5.
  for (LetterView* other : Grid().LetterViews()) {
    if (other->Symbol != cell.Symbol) continue;
    ++ofLetter;
    if (other != &cell && !other->IsSuccessLetter) others.push_back(other);
  }
  if (others.empty()) {
    FlyMoney(cell.GetNode().WorldPosition(), remote::Config().MvOpenerLetterPrice.Value(),
             analytics::ResourceType::MechanicsOpener);
    return;
  }
  // Must come before the next call, which moves the list away and with it the size reported here.
  analytics::OpenerFoundReportEvent::Send(static_cast<int>(others.size()), ofLetter);
  frame::Services().Get<LightningLogicMechanic>().UseSpecial(std::move(others), cell.GetNode().WorldPosition(),
                                                             kOpenStart, kOpenSeconds, kEveryCellOfTheLetter, false);
}

void StandardLogicMechanic::GenerateAfterInscription() {
  const auto& listed = Level().LevelDescription->Mechanics;
  if (std::ranges::find(listed, Mechanic::Standard) == listed.end()) return;
  // The stored level is one below the number compared: with a start of 10, a stored 9 goes on and
  // 8 stops.
  if (frame::Prefs::Instance().CurrentLevel() + 1 < remote::Config().MvStarWordGenStart.Value()) return;
  // At a chance of 0 one draw in a hundred still wins.
  if (Random::Shared().Range(0, kPercent) > remote::Config().MvStarWordGenProb.Value()) return;
  auto& starWord = frame::Services().Get<StarWordLogicMechanic>();
  // Kept as the last check because it changes the board: once it returns true the cells are
  // marked, and the steps below must follow.
  if (!starWord.Generate(false)) return;

  const Views& cells = Grid().LetterViews();
  // The marked cells need their views before the show, which passes over a cell without a marker.
  // Cells no longer in the default state get none here.
  for (auto cell = cells.rbegin(); cell != cells.rend(); ++cell) {
    if ((*cell)->IndexTypeMechanic == Mechanic::StarWord && (*cell)->IsCheckState(LetterView::State::Default)) {
      (*cell)->ReInitMechanicView(false);
    }
  }
  analytics::StarWordCreatedReportEvent::Send();
  starWord.ShowAnimationMechanic(0);
  // Saved at the end, so the new star word is part of the stored level.
  Level().Save();
}

}  // namespace morvane::mechanics
