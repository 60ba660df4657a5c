#include "puzzle/mechanics/mechanics_manager.h"

#include <span>

#include "engine/util/enums.h"
#include "puzzle/levels/level_description.h"

namespace morvane::puzzle {
namespace {

constexpr Mechanic kSpecialMechanics[] = {Mechanic::ChristmasBalls, Mechanic::Tablecloth, Mechanic::CustomGameScreen,
                                          Mechanic::Postcard,       Mechanic::Events,     Mechanic::PiggyBank};

}  // namespace

Node& MechanicsManager::AddNode(Mechanic id) const {
  return GetNode().AddChild(std::string(EnumName(id)), Placement::Filling());
}

BaseMechanic* MechanicsManager::Find(Mechanic id) const {
  const auto found = _baseMechanics.find(id);
  return found == _baseMechanics.end() ? nullptr : found->second;
}

Task<> MechanicsManager::AwakeCall(frame::BreakerHelper& breaker) {
  for (const auto& [id, mechanic] : _baseMechanics) co_await mechanic->AwakeCall(breaker);
}

void MechanicsManager::MechanicsApplyCurrentLevel(const LevelDescription& level) const {
  const auto apply = [this](std::span<const Mechanic> ids) {
    for (const Mechanic id : ids) {
      if (BaseMechanic* mechanic = Find(id)) mechanic->Apply();
    }
  };
  apply(level.Mechanics);
  apply(kSpecialMechanics);
}

void MechanicsManager::OpenLevel(frame::Town& town) const {
  for (const auto& [id, mechanic] : _baseMechanics) mechanic->OpenLevel(town);
}

void MechanicsManager::ShowStartLevelAnimation() const {
  for (const auto& [id, mechanic] : _baseMechanics) mechanic->ShowStartLevelAnimation();
}

void MechanicsManager::StartLevelLastStep() const {
  for (const auto& [id, mechanic] : _baseMechanics) mechanic->StartLevelLastStep();
}

void MechanicsManager::CloseLevel(float delay, bool isCompleteGame) const {
  for (const auto& [id, mechanic] : _baseMechanics) mechanic->CloseLevel(delay, isCompleteGame);
}

}  // namespace morvane::puzzle
