#pragma once

#include "frame/storage/locale_data_base.h"

namespace morvane::engagement {

// Whether the trains' tutorial, with the free trains, is still to come; under the key that saved files already hold.
frame::ValueData<bool>& TrainTutorial();

}  // namespace morvane::engagement
