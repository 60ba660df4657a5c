#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/scene/node.h"
#include "frame/registry/manager_singletons.h"
#include "frame/startup/async_steps.h"
#include "puzzle/levels/descriptions_helper.h"
#include "puzzle/mechanics/base_mechanic.h"

namespace morvane::puzzle {

class LevelDescription;
struct Cell;

// Owns the mechanics and leads them through the phases of a level, always in the order of their ids.
class MechanicsManager : public Component, public frame::IAsyncAwake {
 public:
  // Makes the mechanic of this id, on a node of its own.
  template <std::derived_from<BaseMechanic> T, class... Args>
  T& Add(Mechanic id, Args&&... args) {
    T& mechanic = AddNode(id).Add<T>(std::forward<Args>(args)...);
    _baseMechanics[id] = &mechanic;
    return frame::Services().Register(mechanic);
  }

  // A mechanic that takes part in every phase of a level but sits on no cell, so no cell's id finds it (the train
  // run, whose id the train visitor has). It follows those with ids.
  template <std::derived_from<BaseMechanic> T, class... Args>
  T& AddWithoutCell(std::string name, Args&&... args) {
    T& mechanic = GetNode().AddChild(std::move(name), Placement::Filling()).Add<T>(std::forward<Args>(args)...);
    _withoutCell.push_back(&mechanic);
    return frame::Services().Register(mechanic);
  }
  // Throws for a type that was not added.
  template <std::derived_from<BaseMechanic> T>
  T& GetMechanic() const {
    return frame::Services().Get<T>();
  }

  // One mechanic may sit on cells of several ids (the butterfly and the golden one): this gives it one more, by which
  // Find finds it too. It is still led through each phase once.
  void AddCellId(Mechanic id, BaseMechanic& mechanic);

  // Null when no mechanic has this id.
  BaseMechanic* Find(Mechanic id) const;

  Task<> AwakeCall(frame::BreakerHelper& breaker) override;
  // Applies those that the level lists, and then those that every level gets.
  void MechanicsApplyCurrentLevel(const LevelDescription& level) const;
  void OpenLevel(frame::Town& town) const;
  void ShowStartLevelAnimation() const;
  void StartLevelLastStep() const;
  void CloseLevel(float delay, bool isCompleteGame) const;
  // A stored board was read back: each mechanic may drop its own cells, which then carry no mechanic. A cell whose
  // id no mechanic has keeps it.
  void DropFromRestoredBoard(std::vector<Cell>& cells) const;

  // While a mechanic has this set, play stays off after a found word, and it is for that mechanic to resume it.
  bool IsActivityBlockingMechanic = false;

 private:
  Node& AddNode(Mechanic id) const;
  template <class Phase>
  void EachMechanic(Phase phase) const;

  std::map<Mechanic, BaseMechanic*> _baseMechanics;
  std::map<Mechanic, BaseMechanic*> _moreCellIds;
  std::vector<BaseMechanic*> _withoutCell;
};

}  // namespace morvane::puzzle
