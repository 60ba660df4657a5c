#pragma once

#include <functional>
#include <vector>

#include "dialogs/tutorials/tutorial_type.h"

namespace morvane::dialogs {

class ITutorial;

// What a feature's tutorial lifts, in order: the first carries the text and the glove. A feature registers the
// targets of its own tutorials at start-up; `fill` adds those that exist now, and the tutorial keeps those on screen.
using TutorialTargetsFill = std::function<void(std::vector<ITutorial*>& targets)>;
void RegisterTutorialTargets(TutorialTypeDialog type, TutorialTargetsFill fill);

// The registered targets of `type`, or false when it has none registered.
bool FillRegisteredTutorialTargets(TutorialTypeDialog type, std::vector<ITutorial*>& targets);

}  // namespace morvane::dialogs
