#pragma once

#include <string>

#include "analytics/core/analytical_data.h"

// What a sender in analytics/reports/ is written with. Both forms only queue the event, and belong to the main loop.
namespace morvane::analytics {

// Report("open_dialog_sale", {{"price", price}, {"from", from}});
void Report(std::string name, ReportPairs pairs = {}, SendType mask = SendType::All);

// For an event that was put together step by step.
void Report(AnalyticalData data);

}  // namespace morvane::analytics
