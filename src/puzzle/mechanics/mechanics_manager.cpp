/*
 * Leads the mechanics through a level's phases. Most phases go through EachMechanic, which visits
 * those with an id and then those without a cell. Applying goes by ids instead, and so reaches
 * only what Find knows. The extra ids of AddCellId serve Find alone, which is why they cause no
 * second visit in a phase.
 */
#include "puzzle/mechanics/mechanics_manager.h"

#include <set>
#include <span>

#include "engine/util/enums.h"
#include "puzzle/grid/cell.h"
#include "puzzle/levels/level_description.h"
#include "puzzle/mechanics/puzzle_signals.h"

namespace morvane::puzzle {
namespace {

// Applied on every level, in this order; an id that no mechanic has is passed over.
constexpr Mechanic kSpecialMechanics[] = {Mechanic::ChristmasBalls, Mechanic::Tablecloth, Mechanic::CustomGameScreen,
                                          Mechanic::Postcard,       Mechanic::Events,     Mechanic::PiggyBank};

}  // namespace

PuzzleSignals& Signals() {
  static PuzzleSignals signals;
  return signals;
}

Node& MechanicsManager::AddNode(Mechanic id) const {
  return GetNode().AddChild(std::string(EnumName(id)), Placement::Filling());
}

void MechanicsManager::AddCellId(Mechanic id, BaseMechanic& mechanic) { _moreCellIds[id] = &mechanic; }

BaseMechanic* MechanicsManager::Find(Mechanic id) const {
  for (const auto* ids : {&_baseMechanics, &_moreCellIds}) {
    // The mechanic's own id is looked up first, so an extra id cannot hide a mechanic that was
    // added under it.
    if (const auto found = ids->find(id); found != ids->end()) return found->second;
  }
  return nullptr;
}

template <class Phase>
void MechanicsManager::EachMechanic(Phase phase) const {
  // The map is sorted by id, so the order in which mechanics were added does not matter here; for
  // those without a cell it does.
  for (const auto& [id, mechanic] : _baseMechanics) phase(*mechanic);
  for (BaseMechanic* mechanic : _withoutCell) phase(*mechanic);
}

Task<> MechanicsManager::AwakeCall(frame::BreakerHelper& breaker) {
  // Each is awaited before the next starts, so a mechanic may rely on the finished AwakeCall of
  // those before it.
  for (const auto& [id, mechanic] : _baseMechanics) co_await mechanic->AwakeCall(breaker);
  for (BaseMechanic* mechanic : _withoutCell) co_await mechanic->AwakeCall(breaker);
}

void MechanicsManager::MechanicsApplyCurrentLevel(const LevelDescription& level) const {
  // A mechanic of several ids applies once.
  std::set<BaseMechanic*> applied;
  const auto apply = [this, &applied](std::span<const Mechanic> ids) {
    for (const Mechanic id : ids) {
      // The set holds mechanics, not ids: if a level lists two ids of one mechanic, the second
      // insert fails and Apply is not repeated. The same goes for a special mechanic that the
      // level lists as well.
      if (BaseMechanic* mechanic = Find(id); mechanic && applied.insert(mechanic).second) mechanic->Apply();
    }
  };
  apply(level.Mechanics);
  apply(kSpecialMechanics);
}

void MechanicsManager::OpenLevel(frame::Town& town) const {
  EachMechanic([&town](BaseMechanic& mechanic) { mechanic.OpenLevel(town); });
}

void MechanicsManager::ShowStartLevelAnimation() const {
  EachMechanic([](BaseMechanic& mechanic) { mechanic.ShowStartLevelAnimation(); });
}

void MechanicsManager::StartLevelLastStep() const {
  EachMechanic([](BaseMechanic& mechanic) { mechanic.StartLevelLastStep(); });
}

void MechanicsManager::CloseLevel(float delay, bool isCompleteGame) const {
  EachMechanic([=](BaseMechanic& mechanic) { mechanic.CloseLevel(delay, isCompleteGame); });
}

void MechanicsManager::DropFromRestoredBoard(std::vector<Cell>& cells) const {
  for (Cell& cell : cells) {
    if (cell.IndexTypeMechanic == Mechanic::None) continue;
    // The mechanic is asked while the cell still carries its data; clearing comes after its
    // answer.
    if (const BaseMechanic* mechanic = Find(cell.IndexTypeMechanic); mechanic && mechanic->DropsFromRestoredBoard(cell))
      cell.ClearMechanic();
  }
}

}  // namespace morvane::puzzle
