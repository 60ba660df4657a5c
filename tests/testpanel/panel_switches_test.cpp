/*
 * Checks that switches stored as integers reach the advertising, analytics and wheel code that
 * asks about them. The order matters: the values are stored, RegisterTestPanel runs, and then the
 * same questions are asked with the panel off and with it on. Each case holds one question and its
 * answer in both states.
 */
#include <gmock/gmock.h>

#include "analytics/core/analytics_manager.h"
#include "economy/ads/advertising.h"
#include "economy/wheel/choose_random_value.h"
#include "frame/storage/storage.h"
#include "remote/config/remote_configs_manager.h"
#include "support/fresh_stores.h"
#include "testpanel/cheat_manager.h"
#include "testpanel/testpanel_feature.h"

namespace morvane::testpanel {
namespace {

using economy::AdTesting;
using economy::ChooseRandomValue::WheelTesting;
using frame::Storage;

class Switches : public test::FreshStores {
 protected:
  static void SetPanel(bool on) {
    // A failed assertion here leaves this helper, not the test that called it.
    ASSERT_TRUE(kCheatPanel.Shell().TryParse(on ? "true" : "false"));
    kCheatPanel.Shell().UpdateState();
  }
};

// A save of an earlier version holds the switches under these keys; the places that they change hear of them only
// while the panel is on, but for those that always held while stored.
TEST_F(Switches, StoredSwitchesReachTheirPlacesUnderTheKeysThatSavesHaveThem) {
  // A stored 0 turns this kind of advertisement off, unlike the entries below, which turn
  // something on with 1. The colon that ends some of the keys is part of them.
  Storage::SetInt("_stateTestAdTypeRewarded", 0);
  Storage::SetInt("_skippingAdsIsOn:", 1);
  Storage::SetInt("_isAdTesting", 1);
  Storage::SetInt("_testAdsLoggingKey:", 1);
  Storage::SetInt("_permanentJackpot:", 1);
  Storage::SetInt("_isWheelSkipPermanent", 1);
  RegisterTestPanel();

  struct Case {
    const char* what;
    std::function<bool()> says;
    bool whileOff;
    bool whileOn;
  };
  // Equal answers have two reasons. The test ads, the mediation's log and the skipped spin hold
  // whether the panel is on or off, while the interstitial and the gift have no switch stored and
  // keep their usual answer.
  const Case cases[] = {
      {"a rewarded video may show", [] { return economy::AdKindOn("Rewarded"); }, true, false},
      {"an interstitial may show", [] { return economy::AdKindOn("Interstitial"); }, true, true},
      {"shows are skipped", [] { return economy::AdTestingSays(&AdTesting::skipsShows); }, false, true},
      {"the networks' test ads", [] { return economy::AdTestingSays(&AdTesting::testAds); }, true, true},
      {"the mediation's log", [] { return economy::AdTestingSays(&AdTesting::mediationLog); }, true, true},
      {"the client's verbose log", [] { return economy::AdTestingSays(&AdTesting::verboseLog); }, false, true},
      {"reports in the log", [] { return analytics::AnalyticsManager::LogsReports(); }, false, true},
      {"the jackpot every spin",
       [] { return economy::ChooseRandomValue::WheelTestingSays(&WheelTesting::permanentJackpot); }, false, true},
      {"a gift every spin", [] { return economy::ChooseRandomValue::WheelTestingSays(&WheelTesting::permanentGift); },
       false, false},
      {"the spin skipped", [] { return economy::ChooseRandomValue::WheelTestingSays(&WheelTesting::skipsSpin); }, true,
       true},
  };
  // The questions are asked afresh in each round without registering again, so a change of the
  // flag alone must change the answers.
  SetPanel(false);
  for (const Case& each : cases) EXPECT_EQ(each.says(), each.whileOff) << each.what << ", with the panel off";
  SetPanel(true);
  for (const Case& each : cases) EXPECT_EQ(each.says(), each.whileOn) << each.what << ", with the panel on";
}

}  // namespace
}  // namespace morvane::testpanel
