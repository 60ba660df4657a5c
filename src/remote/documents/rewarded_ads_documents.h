#pragma once

#include <map>
#include <string>
#include <vector>

#include "remote/documents/base_data_remote_config.h"

namespace morvane::remote {

// What stands in when no rewarded video is to be had, and in which order.
class MvRewardedAdsNotAvailableLogicData : public BaseDataRemoteConfig {
 public:
  enum class AdType { Rewarded, Interstitial, Native };

  // Refuses a document without its order.
  void Parse(const Json& json) override;

  // Always begins with Rewarded.
  const std::vector<AdType>& Order() const { return _order; }
  int NativeAdCoolDown() const { return _nativeAdCoolDown; }
  bool HasNativeAds() const { return _hasNativeAds; }
  // The own videos for a language, by its lower-case name ("en"); null when the document names none.
  const std::vector<std::string>* GetUrls(std::string_view language) const;

  static std::string_view Name(AdType type);

 private:
  void ParseOrder(std::string_view text);

  std::vector<AdType> _order{AdType::Rewarded};
  int _nativeAdCoolDown = 0;
  bool _hasNativeAds = false;
  std::map<std::string, std::vector<std::string>, std::less<>> _adsUrls;
};

}  // namespace morvane::remote
