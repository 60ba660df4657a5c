#pragma once

#include "engine/io/json.h"

namespace morvane::test {

// A wheel of ten sectors of coins that pay 7 and then 9, opening by itself from the second level on, with three spins
// a day of which two are for videos.
Json PlainWheel();

}  // namespace morvane::test
