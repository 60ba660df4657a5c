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

template <class Phase>
void MechanicsManager::EachMechanic(Phase phase) const {
  for (const auto& [id, mechanic] : _baseMechanics) phase(*mechanic);
  for (BaseMechanic* mechanic : _withoutCell) phase(*mechanic);
}

Task<> MechanicsManager::AwakeCall(frame::BreakerHelper& breaker) {
  for (const auto& [id, mechanic] : _baseMechanics) co_await mechanic->AwakeCall(breaker);
  for (BaseMechanic* mechanic : _withoutCell) co_await mechanic->AwakeCall(breaker);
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

}  // namespace morvane::puzzle
