#pragma once

#include <cstdint>
#include <string>

namespace morvane::economy {
enum class OpenPiggyBankPlacement;
enum class OpenPiggyBankReportType;
enum class PiggyType;
class PiggyBankProgressElement;
}  // namespace morvane::economy

// The reports of the piggy bank: filling, readiness, opening, its window in the kitchen and its free expansion. Those
// that describe the piggy bank read it from its mechanic.
namespace morvane::analytics {

// Opened, or a purchase of it failed.
struct OpenPiggyBankReportEvent {
  static void Send(economy::OpenPiggyBankReportType type, economy::OpenPiggyBankPlacement placement);
  // "2h", "59m" or "40 sec" to the refresh.
  static std::string LeftTime(int64_t seconds);
};

// After an opening, the new piggy bank is of another type.
struct PiggyBankChangeProgressTypeReportEvent {
  static void Send(economy::PiggyType type);
};

// Opened while its capacity was raised by a free expansion.
struct PiggyBankFreeExpandOpenReportEvent {
  static void Send(economy::OpenPiggyBankReportType type);
};

// A free expansion was granted.
struct PiggyBankFreeExpandReportEvent {
  static void Send(const economy::PiggyBankProgressElement& step);
};

// A tip went into a piggy bank that was full already.
struct PiggyBankIsOverfilledReportEvent {
  static void Send(const economy::PiggyBankProgressElement& step);
};

struct PiggyBankIsReadyReportEvent {
  static void Send(economy::PiggyType type);
};

struct TipsCountReportEvent {
  static void Send(int coins);
};

// The coins of the tip did not fly, as a full piggy bank had shown them often enough.
struct PiggyBankHideTipsAnimReportEvent {
  static void Send();
};

// The kitchen's piggy-bank window: shown, its open button done, and closed.
struct PiggyBankKitchenDialogShowReportEvent {
  static void Send();
};
struct PiggyBankKitchenDialogClickOpenReportEvent {
  static void Send(economy::OpenPiggyBankReportType type);
};
struct PiggyBankKitchenDialogCloseReportEvent {
  static void Send();
};

// The piggy of the level-complete window was tapped.
struct ClickPiggyBankReportEvent {
  static void Send();
};

struct PiggyBankTutorialShowReportEvent {
  static void Send();
};

// A piggy bank whose countdown ran out was started afresh.
struct RefreshPiggyBankReportEvent {
  static void Send(bool isIap);
};

}  // namespace morvane::analytics
