#pragma once

#include <string_view>

namespace morvane::economy {
struct Gift;
}  // namespace morvane::economy

// The reports of the wheel of fortune and of the offers at the bottom of its window.
namespace morvane::economy {

struct OpenDialogDailyBonusReportEvent {
  // Why the wheel opened.
  enum class ReportType { StartApp, ExpandApp, NewLevel, Button };
  static void Send(ReportType reportType);
};

// A spin was made, of the prize that the sector offers now (its type in lower case, and its amount); `gift` only for a
// gift sector.
struct DailyBonusClickSpinReportEvent {
  static void Send(std::string_view prizeType, int prizeAmount, const economy::Gift* gift);
};

// The spin animation was hurried by a tap.
struct DailyBonusReportEvent {
  static void Send(std::string_view clickType);
};

struct CloseDailyBonusDialogReportEvent {
  static void Send();
};

struct DailyBonusKitchenClickReportEvent {
  static void Send();
};

struct DailyBonusBannerShowReportEvent {
  static void Send(std::string_view bannerId);
};
struct DailyBonusBannerClickReportEvent {
  static void Send(std::string_view bannerId);
};
struct GetRewardDailyBonusBannerReportEvent {
  static void Send(std::string_view bannerId);
};

// The wheel's window through a day: "Shown", "Spinned", and how it closed. `reward` is what the spin won, in coins,
// and is left out when there is none.
struct DailySpinReportEvent {
  static void Send(int day, std::string_view state, int reward = 0);
};

}  // namespace morvane::economy
