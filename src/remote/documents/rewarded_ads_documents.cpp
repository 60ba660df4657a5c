/*
 * Turns the remote document on missing rewarded videos into a fallback order, a cool-down and a
 * list of own videos per language, throwing on malformed input.
 */
#include "remote/documents/rewarded_ads_documents.h"

#include <algorithm>

#include "engine/util/strings.h"
#include "remote/config/shell_remote_config.h"
#include "remote/documents/document_fields.h"

namespace morvane::remote {

namespace {

// A year of seconds: added to a date, it stays within the calendar.
constexpr Bounds kCoolDownSeconds{0, 31'536'000};

}  // namespace

void MvRewardedAdsNotAvailableLogicData::Parse(const Json& json) {
  RequireObject(json);
  if (!json.Has("rewarded_ad_not_available_logic")) {
    throw ParseRemoteDataException("The fallback order of rewarded videos is missing.");
  }
  ParseOrder(ReadText(json, "rewarded_ad_not_available_logic"));
  const Json native = ReadObject(json, "native_ad");
  _nativeAdCoolDown = ReadInt(native, "native_ad_cooldown", kCoolDownSeconds);
  for (const auto& [language, links] : ReadObject(native, "native_ad_links").Members()) {
    // An empty list passes this check, so its language is stored and GetUrls then returns a
    // pointer to an empty vector, not null.
    if (!links.IsArray() || !std::ranges::all_of(links, &Json::IsText)) {
      throw ParseRemoteDataException(fmt::format("The own videos of \"{}\" are not a list of addresses.", language));
    }
    _adsUrls[language] = links.Texts();
  }
}

// Starts the order afresh, so that a second parse does not add to the first. "interstitial;native"
// gives Rewarded, Interstitial, Native. Parts must match exactly; others are passed over, and a
// repeated one is added again.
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

// The pointer leads into the map of this object, so it must not be kept longer than the object
// lives.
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
