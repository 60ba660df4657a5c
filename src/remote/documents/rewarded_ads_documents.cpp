#include "remote/documents/rewarded_ads_documents.h"

#include "engine/util/strings.h"
#include "remote/config/shell_remote_config.h"

namespace morvane::remote {

void MvRewardedAdsNotAvailableLogicData::Parse(const Json& json) {
  if (!json.Has("rewarded_ad_not_available_logic")) {
    throw ParseRemoteDataException("The fallback order of rewarded videos is missing.");
  }
  ParseOrder(json["rewarded_ad_not_available_logic"].Text());
  const Json& native = json["native_ad"];
  _nativeAdCoolDown = native["native_ad_cooldown"].Int();
  for (const auto& [language, links] : native["native_ad_links"].Members()) _adsUrls[language] = links.Texts();
}

void MvRewardedAdsNotAvailableLogicData::ParseOrder(std::string_view text) {
  _order = {AdType::Rewarded};
  _hasNativeAds = false;
  for (const std::string& part : strings::Split(text, ';')) {
    if (part == "interstitial") {
      _order.push_back(AdType::Interstitial);
    } else if (part == "native") {
      _order.push_back(AdType::Native);
      _hasNativeAds = true;
    }
  }
}

const std::vector<std::string>* MvRewardedAdsNotAvailableLogicData::GetUrls(std::string_view language) const {
  const auto found = _adsUrls.find(language);
  return found == _adsUrls.end() ? nullptr : &found->second;
}

std::string_view MvRewardedAdsNotAvailableLogicData::Name(AdType type) {
  switch (type) {
    case AdType::Rewarded: return "Rewarded";
    case AdType::Interstitial: return "Interstitial";
    case AdType::Native: return "Native";
  }
  return "";
}

}  // namespace morvane::remote
