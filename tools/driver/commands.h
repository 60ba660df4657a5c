#pragma once

#include "engine/io/json.h"

namespace morvane::app {
class Application;
}

namespace morvane::driver {

// Carries out one line of input. A line that makes no sense is answered with an error.
Json Answer(app::Application& application, std::string_view line);

}  // namespace morvane::driver
