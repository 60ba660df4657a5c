/*
 * Builds reports about errors that the program has already met. The main sender gathers the place,
 * the exception's message and type and the caller's pairs, then hands them to the manager itself,
 * because it has to pass its own error flag.
 */
#include "analytics/reports/error_reports.h"

#include <cxxabi.h>

#include <cstdlib>
#include <typeinfo>

#include "analytics/core/analytics_manager.h"
#include "analytics/core/report.h"

namespace morvane::analytics {
namespace {

// An exception does not remember where it was thrown; its type is the best trace there is.
std::string TraceOf(const std::exception& error) {
  // Through the reference, typeid gives the object's own class and not std::exception. The
  // readable name is allocated with malloc, hence the deleter that calls free; if no readable name
  // can be made, the raw one is used.
  const char* mangled = typeid(error).name();
  const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(mangled, nullptr, nullptr, nullptr),
                                                         &std::free);
  return name ? name.get() : mangled;
}

}  // namespace

void HandledErrorInfoReportEvent::Send(std::string_view place, const std::exception* error, const Pairs& pairs) {
  AnalyticalData data("handled_error_info");
  const auto add = [&data](std::string_view key, std::string_view value) {
    if (!key.empty() && !value.empty()) data.AddOrChangeValue(key, value);
  };
  add("place", place);
  if (error) {
    add("message", error->what());
    add("stack_trace", TraceOf(*error));
  }
  for (const auto& [key, value] : pairs) add(key, value);
  AnalyticsManager::Instance().SetEvent(std::move(data), /*isSendError=*/false);
}

void ConversionDataSuccessErrorReportEvent::Send(std::string_view conversionData, std::string_view message) {
  Report("conversion_data_success_error", {{"conversion_data", conversionData}, {"exception_message", message}});
}

}  // namespace morvane::analytics
