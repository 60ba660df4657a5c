#pragma once

#include "engine/scene/component.h"
#include "engine/task/task.h"

namespace morvane::frame {
class BreakerHelper;
class Town;
}  // namespace morvane::frame

namespace morvane::puzzle {

class BaseMechanicView;
class LetterView;
struct Cell;

// A feature that takes part in levels. MechanicsManager::Add makes it, and then calls it in each phase.
class BaseMechanic : public Component {
 public:
  // Once, at start-up.
  virtual Task<> AwakeCall(frame::BreakerHelper& /*breaker*/) { co_return; }

  // The level lists this mechanic, or it is one that every level gets. The saved board has been restored, and the
  // cells have no views yet.
  virtual void Apply() {}
  virtual void OpenLevel(frame::Town& /*currentTown*/) {}
  // The new board has slid in. On the first level of a run this comes before OpenLevel.
  virtual void ShowStartLevelAnimation() {}
  // Play is on, and the windows and tutorials of the level's start are over.
  virtual void StartLevelLastStep() {}
  virtual void CloseLevel(float /*delay*/, bool /*isCompleteGame*/) {}

  // The view for a closed cell that carries this mechanic, skinned and playing; the cell places it. Null for none.
  virtual BaseMechanicView* GetBaseMechanicView(LetterView& /*cell*/) { return nullptr; }
  // That cell has been opened. The view is now the mechanic's, to fly somewhere or to return to its pool; the cell
  // forgets it after this call.
  virtual void UseCell(LetterView& cell, BaseMechanicView& view);
  // A cell that carries this mechanic has been opened, but showed no view for it.
  virtual void UseCellWithoutView(LetterView& /*cell*/) {}
  // A stored board was read back with this cell carrying this mechanic: true takes the mechanic off it.
  virtual bool DropsFromRestoredBoard(const Cell& /*cell*/) const { return false; }
};

}  // namespace morvane::puzzle
