#pragma once

#include <string>
#include <string_view>

#include "frame/storage/stored_property.h"

namespace morvane::testpanel {

// The panel's own switches and values, kept in the preferences under the keys that saved files have them by.
class PanelKeys {
 public:
  // By a network's id, a visitor's name, or a kind of advertisement ("Rewarded", "Interstitial", "Native"); each is
  // on until the tester switches it off.
  bool AdsNetworkOn(std::string_view network) const { return Read(kAdsNetwork, network); }
  void SetAdsNetworkOn(std::string_view network, bool on) { Write(kAdsNetwork, network, on); }
  bool RetentionMechanicOn(std::string_view name) const { return Read(kRetentionMechanic, name); }
  void SetRetentionMechanicOn(std::string_view name, bool on) { Write(kRetentionMechanic, name, on); }
  bool AdTypeOn(std::string_view adType) const { return Read(kAdType, adType); }
  void SetAdTypeOn(std::string_view adType, bool on) { Write(kAdType, adType, on); }

  // The lightning's count of cells, while one is set.
  bool HasTestLightningAmount() const { return frame::Storage::HasKey(kTestLightningKey); }
  STORED_PROPERTY(int, TestLightningAmount, kTestLightningKey, 0)
  STORED_PROPERTY(bool, IsTestAdsNetworks, "_isTestAdsNetworks", false)
  STORED_PROPERTY(bool, SkippingAdsIsOn, "_skippingAdsIsOn:", false)
  STORED_PROPERTY(bool, TestAdsLogging, "_testAdsLoggingKey:", false)
  STORED_PROPERTY(bool, IsAdTesting, "_isAdTesting", false)
  // The wheel.
  STORED_PROPERTY(bool, PermanentJackpot, "_permanentJackpot:", false)
  STORED_PROPERTY(bool, PermanentGift, "_permanentGift:", false)
  STORED_PROPERTY(bool, IsWheelSkipPermanent, "_isWheelSkipPermanent", false)
  // The piggy bank's own figures for every step, -1 until the tester first switches them on.
  STORED_PROPERTY(bool, PiggyBankTest, "_piggyBankTestKey", false)
  STORED_PROPERTY(int, PiggyBankButtonTypeTest, "_piggyBankButtonTypeTestKey", 0)
  STORED_PROPERTY(int, PiggyBankMaxCoinsTest, "_piggyBankMaxCoinsTestKey", -1)
  STORED_PROPERTY(int, PiggyBankOpenCoinsTest, "_piggyBankOpenCoinsTestKey", -1)
  STORED_PROPERTY(int, PiggyBankIncrementGratuityTest, "_piggyBankIncrementGratuityTestKey", -1)

 private:
  static constexpr std::string_view kTestLightningKey = "_testLightningCount";
  static constexpr std::string_view kAdsNetwork = "_stateTestAdsNetwork";
  static constexpr std::string_view kRetentionMechanic = "_stateTestRetentionMechanic";
  static constexpr std::string_view kAdType = "_stateTestAdType";

  static bool Read(std::string_view prefix, std::string_view name) {
    return frame::Storage::Read<bool>(std::string(prefix).append(name), true);
  }
  static void Write(std::string_view prefix, std::string_view name, bool on) {
    frame::Storage::Write<bool>(std::string(prefix).append(name), on);
  }
};

PanelKeys& Keys();

}  // namespace morvane::testpanel
