#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The reports of the piggy bank: filling, readiness, opening, its window in the kitchen and its free expansion. They
// take the piggy bank as it stands in plain values, which its mechanic gives.
namespace morvane::economy {

// How a piggy bank was opened, and from where; the reports name both.
enum class OpenPiggyBankReportType { Rewarded, IapSuccess, IapFail };
enum class OpenPiggyBankPlacement { FinalDialog, PiggyBankDialog, Shop };

// The piggy bank's current step, as the reports describe it.
struct PiggyBankReportState {
  bool hasStep = false;
  std::string_view progressType;  // the step's type, as the remote document names it
  bool isIap = false;             // the step is bought, not had for a video
  int coins = 0;
  int openCoins = 0;  // what the step takes to open
  int maxCoins = 0;
  int64_t secondsToRefresh = 0;
};

// Opened, or a purchase of it failed.
struct OpenPiggyBankReportEvent {
  static void Send(OpenPiggyBankReportType type, OpenPiggyBankPlacement placement, const PiggyBankReportState& state);
  // "2h", "59m" or "40 sec" to the refresh.
  static std::string LeftTime(int64_t seconds);
};

// After an opening, the new piggy bank is of another type.
struct PiggyBankChangeProgressTypeReportEvent {
  static void Send(std::string_view progressType);
};

// Opened while its capacity was raised by a free expansion.
struct PiggyBankFreeExpandOpenReportEvent {
  static void Send(OpenPiggyBankReportType type, const PiggyBankReportState& state);
};

// A free expansion was granted.
struct PiggyBankFreeExpandReportEvent {
  static void Send(std::string_view progressType, bool isIap);
};

// A tip went into a piggy bank that was full already; `productId` is empty for a step had for a video.
struct PiggyBankIsOverfilledReportEvent {
  static void Send(std::string_view progressType, std::string_view productId);
};

struct PiggyBankIsReadyReportEvent {
  static void Send(std::string_view progressType);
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
  static void Send(const PiggyBankReportState& state);
};
struct PiggyBankKitchenDialogClickOpenReportEvent {
  static void Send(OpenPiggyBankReportType type, const PiggyBankReportState& state);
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

}  // namespace morvane::economy
