#pragma once

#include <string_view>

// Reports on what reaches the game from outside: grants by link, and push messages.
namespace morvane::analytics {

// A grant was applied; with the stocks that it may have raised.
struct DeepLinkReportEvent {
  static void Send(std::string_view guid);
};

struct GetPushNotificationReportEvent {
  static void Send(std::string_view name);
};

}  // namespace morvane::analytics
