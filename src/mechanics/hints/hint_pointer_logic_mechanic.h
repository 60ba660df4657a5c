#pragma once

#include "mechanics/board/board_access.h"
#include "puzzle/mechanics/base_mechanic.h"

namespace morvane::mechanics {

class HintPointerButtonView;

// The pointer: the player picks the cell to open in a window, and pays only once a cell is picked.
class HintPointerLogicMechanic : public puzzle::BaseMechanic {
 public:
  explicit HintPointerLogicMechanic(HintPointerButtonView& button) : _button(button) {}

  void OpenLevel(frame::Town& town) override;

  // Offers the closed cells.
  void Use(Views cells);
  // The window has closed, with a cell or cancelled.
  void Use(puzzle::LetterView* cell, bool isCancel);

  HintPointerButtonView& HintPointerButton() const { return _button; }

 private:
  HintPointerButtonView& _button;
};

}  // namespace morvane::mechanics
