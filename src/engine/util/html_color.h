#pragma once

#include <optional>
#include <string_view>

#include "engine/core/color.h"

namespace morvane {

// "#rgb", "#rgba", "#rrggbb", "#rrggbbaa", or a common name such as "teal" in any letter case.
std::optional<Color> ParseHtmlColor(std::string_view text);

}  // namespace morvane
