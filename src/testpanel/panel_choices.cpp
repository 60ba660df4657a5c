/*
 * Carries the choices made with the panel's controls to the places that keep them. Its setters
 * store one value each: those for advertising, the wheel and the piggy bank through Keys(), those
 * for levels and gifts through the locale settings. The shell functions instead lend out switches
 * of the remote configuration for the caller to change. TestNetworkIds is the shared list: the
 * panel builds its rows from it, and NetworksSwitchedOff walks it to turn the stored choices into
 * ids.
 */
#include "testpanel/panel_choices.h"
#include "testpanel/cheat_manager.h"
#include "testpanel/panel_keys.h"

#include <algorithm>

#include "economy/ads/advertising.h"
#include "frame/storage/game_settings.h"
#include "remote/config/remote_configs_manager.h"
#include "remote/documents/hint_documents.h"

namespace morvane::testpanel {
namespace {

// Returned by reference, so that SetValue lands in the shared settings and not in a copy.
frame::LocaleDataBase& Settings() { return frame::GameSettings::Instance().LocaleDataBase; }

// The networks that the mediation client knows, in the order of the panel's rows. Those that the game always switches
// off as the client starts (chartboost, inmobi, tapjoy, smaato, startapp, ogury) have no row.
constexpr std::array kAllNetworks{"admob",     "unity",    "pangle",     "liftoff",   "a4g",    "fyber",
                                  "my_target", "flurry",   "mopub",      "mintegral", "vungle", "bidmachine",
                                  "adcolony",  "applovin", "amazon_ads", "ironsource"};

}  // namespace

// The type becomes the end of the stored key: "Rewarded" is kept under "_stateTestAdTypeRewarded".
// A reader has to use the same spelling, or it finds nothing and takes the type as on.
void SetTestAdType(std::string_view adType, bool on) { Keys().SetAdTypeOn(adType, on); }
void SetSkippingAds(bool on) { Keys().SetSkippingAdsIsOn(on); }

void SetAdLogging(bool on) {
  Keys().SetTestAdsLogging(on);
  using Level = economy::MvAdMediationLogger::LogLevel;
  economy::MvAdMediationLogger::SetLogLevel(on ? Level::Info : Level::None);
}

void SetTestNetwork(const std::string& id, bool on) { Keys().SetAdsNetworkOn(id, on); }
void SetSpinSkip(bool on) { Keys().SetIsWheelSkipPermanent(on); }
void SetEndlessCombo(bool on) { Settings().TestEndlessComboEnabled.SetValue(on); }
void SetComplicatedLevelHint(bool on) { Settings().TestComplicatedLevelHintEnabled.SetValue(on); }
void SetDecorations(bool on) { Settings().TestLevelCustomizationElementsVisibility.SetValue(on); }
void SetLetterHitAreas(bool on) { Settings().VisibleColliderLetterTest.SetValue(on); }
// Stored unchecked, as the drop-down counts its entries: 0 for Ignore, 1 for Video, 2 for Iap.
void SetPiggyButtonType(int index) { Keys().SetPiggyBankButtonTypeTest(index); }
void SetGiftOverride(bool on) { Settings().TestOverrideGiftParamsEnabled.SetValue(on); }
void ShowAdTestScreen() { economy::Advertising::ShowTestScreen(); }

remote::ShellRemoteConfig& AlphabetSortingShell() { return remote::Config().MvUsualLvlSortAlphabet; }
remote::ShellRemoteConfig& AlternativeLetteringShell() { return remote::Config().MvAlternateLetteringIsActive; }
remote::ShellRemoteConfig& ExactWordPositionShell() { return remote::Config().MvExactWordPosition; }

// Built at the first call and kept until the program ends, so callers may hold the reference.
const std::vector<std::string>& TestNetworkIds() {
  static const std::vector<std::string> ids(kAllNetworks.begin(), kAllNetworks.end());
  return ids;
}

// An empty result means either that nothing is switched off or that the choice is not in force.
// Turning the choice off leaves the stored switches alone, so they count again once it is back on.
// With only vungle and unity off the result is unity, vungle: the order of the rows, not of the
// clicks.
std::vector<std::string> NetworksSwitchedOff() {
  std::vector<std::string> off;
  if (!kCheatPanel.Value() || !Keys().IsTestAdsNetworks()) return off;
  for (const std::string& id : TestNetworkIds()) {
    if (!Keys().AdsNetworkOn(id)) off.push_back(id);
  }
  return off;
}

// The drop-down takes its entries from here and reports an index into them, so moving a token
// changes what an index selects.
const std::vector<std::string>& BaseHintTokens() {
  static const std::vector<std::string> tokens{"earliest_letter", "partly_open_word", "random_letter",
                                               "daily_object",    "event_object",     "other_object"};
  return tokens;
}

}  // namespace morvane::testpanel
