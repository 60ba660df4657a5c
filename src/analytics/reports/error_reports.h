#pragma once

#include <exception>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace morvane::analytics {

// An error that was caught and dealt with. Such a report never causes another: its empty texts are left out, and if
// it cannot be sent it is dropped.
struct HandledErrorInfoReportEvent {
  using Pairs = std::vector<std::pair<std::string, std::string>>;

  static void Send(std::string_view place, const std::exception* error = nullptr, const Pairs& pairs = {});
};

struct ConversionDataSuccessErrorReportEvent {
  static void Send(std::string_view conversionData, std::string_view message);
};

}  // namespace morvane::analytics
