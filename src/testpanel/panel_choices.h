#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace morvane::remote {
class ShellRemoteConfig;
}

// The panel's plain switches: each stores what the tester chose where its owner reads it.
namespace morvane::testpanel {

void SetTestAdType(std::string_view adType, bool on);
void SetSkippingAds(bool on);
// Also switches the advertising code's log at once.
void SetAdLogging(bool on);
void SetTestNetwork(const std::string& id, bool on);
void SetSpinSkip(bool on);
void SetEndlessCombo(bool on);
void SetComplicatedLevelHint(bool on);
void SetDecorations(bool on);
void SetLetterHitAreas(bool on);
void SetPiggyButtonType(int index);
void SetGiftOverride(bool on);
void ShowAdTestScreen();

// The remote switches that the panel overrides.
remote::ShellRemoteConfig& AlphabetSortingShell();
remote::ShellRemoteConfig& AlternativeLetteringShell();
remote::ShellRemoteConfig& ExactWordPositionShell();

// The networks that a tester may switch off, in the order of their rows.
const std::vector<std::string>& TestNetworkIds();
// Those switched off, while the tester chooses networks and the panel is allowed.
std::vector<std::string> NetworksSwitchedOff();

// The letter hint's strategies, by the index of the panel's drop-down.
const std::vector<std::string>& BaseHintTokens();

}  // namespace morvane::testpanel
