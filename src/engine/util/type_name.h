#pragma once

#include <string>
#include <typeinfo>

namespace morvane {

// A class's name without its namespaces: "SettingsDialog".
std::string TypeName(const std::type_info& type);

}  // namespace morvane
