#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace morvane::economy {
struct Gift;
struct GiftValue;
}  // namespace morvane::economy

// Reports on what a gift box held, what the player took from it and what stayed locked.
namespace morvane::analytics {

// A feature names its own gift places in the reports (the weekly event's first and final gifts go by the running
// event's id); it gives no name for the places that are not its own.
void SetGiftPlaceName(std::function<std::optional<std::string>(std::string_view place)> name);

// One prize of a box as the player saw it: whether its chain was still on.
struct GiftElementSeen {
  const economy::GiftValue* value;
  bool isChained;
};

struct ShowGiftReportEvent {
  static void Send(std::string_view place, const std::vector<GiftElementSeen>& elements, bool isUserClick);
};

struct GetGiftReportEvent {
  static void Send(std::string_view place, const std::vector<GiftElementSeen>& elements, bool isUserClick);
};

struct GiftLockedElementsReportEvent {
  static void Send(std::string_view place, const economy::Gift& gift, const std::vector<GiftElementSeen>& elements);
};

}  // namespace morvane::analytics
