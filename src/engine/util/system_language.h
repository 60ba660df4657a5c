#pragma once

#include <string>
#include <string_view>

namespace morvane {

// The device's language as a code in lower case ("de"). It is "en" until the application sets it at start.
std::string SystemLanguage();
// Takes a bare code or a whole locale name ("pt_BR.UTF-8").
void SetSystemLanguage(std::string_view locale);

}  // namespace morvane
