/*
 * Tells whether an interactable element has subscribers to Click or Down.
 */
#include "engine/input/touchable.h"

namespace morvane {

bool Touchable::HandlesPress() const { return _interactable && (Click.HasSubscribers() || Down.HasSubscribers()); }

}  // namespace morvane
