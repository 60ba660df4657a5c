#pragma once

#include "puzzle/mechanics/base_mechanic.h"

namespace morvane::engagement {

// Levels may still carry the Christmas balls of a season long gone: their cells become plain cells.
class ChristmasBallsLogicMechanic : public puzzle::BaseMechanic {
 public:
  void Apply() override;
};

}  // namespace morvane::engagement
