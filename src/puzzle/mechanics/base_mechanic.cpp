/*
 * Sends an opened cell's view straight to its pool unless a mechanic overrides this.
 */
#include "puzzle/mechanics/base_mechanic.h"

#include "puzzle/mechanics/base_mechanic_view.h"

namespace morvane::puzzle {

void BaseMechanic::UseCell(LetterView& /*cell*/, BaseMechanicView& view) { view.ReturnInPool(); }

}  // namespace morvane::puzzle
