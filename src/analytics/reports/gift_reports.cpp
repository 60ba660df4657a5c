/*
 * Reports what a gift box showed, gave and kept locked. The senders turn the place into its report
 * name, sum the prizes by type under the keys of that type, and send the result. The naming
 * function that a feature may install is shared by all of them and is asked before the fixed
 * names.
 */
#include "analytics/reports/gift_reports.h"

#include <array>

#include "analytics/core/report.h"
#include "economy/gifts/gift.h"

namespace morvane::analytics {
namespace {

using economy::GiftValueType;

struct Keys {
  GiftValueType type;
  std::string_view amount;
  std::string_view locked;
};

// A prize whose type has no row here is left out of the sums without notice.
constexpr std::array kKeys{
    Keys{GiftValueType::Coins, "gift_get_coins", "locked_coins"},
    Keys{GiftValueType::Hint, "gift_get_hints", "locked_hints"},
    Keys{GiftValueType::Pointer, "gift_get_pointers", "locked_pointers"},
    Keys{GiftValueType::Lightning, "gift_get_lightnings", "locked_lightnings"},
    Keys{GiftValueType::Collection, "gift_get_collections", "locked_collections"},
    Keys{GiftValueType::Spin, "gift_get_spins", "locked_spins"},
    Keys{GiftValueType::Train, "gift_get_trains", "locked_trains"},
};

std::function<std::optional<std::string>(std::string_view)>& PlaceName() {
  // A static inside the function is built at the first call, so a name can be installed even while
  // other static objects are still being set up.
  static std::function<std::optional<std::string>(std::string_view)> name;
  return name;
}

std::string Place(std::string_view place) {
  if (PlaceName()) {
    // An empty optional falls through to the fixed names. An empty string is an answer and is
    // returned as it is; the senders then leave the place out.
    if (std::optional<std::string> named = PlaceName()(place)) return *std::move(named);
  }
  if (place == "welcome_gift") return "start_gift";
  if (place.starts_with("daily_order_tier_")) return "daily_order";
  return std::string(place);
}

// Sums the amounts of one type over the elements that `take` accepts, and adds the keys that are not 0.
template <class Take>
void AddAmounts(AnalyticalData& data, const std::vector<GiftElementSeen>& elements, bool locked, Take take) {
  for (const Keys& keys : kKeys) {
    // Two coin prizes of 50 and 100 give a single value of 150 under the coins key.
    int sum = 0;
    for (const GiftElementSeen& element : elements) {
      if (element.value->GiftValueType == keys.type && take(element)) sum += element.value->Amount;
    }
    if (sum != 0) data.AddOrChangeValue(locked ? keys.locked : keys.amount, sum);
  }
}

AnalyticalData Opening(std::string_view place, bool isUserClick) {
  AnalyticalData data("get_gift", {{"opening_type", isUserClick ? "user_click" : "automatically"}});
  // A feature's place may go without a name, as the weekly event's gifts do while no event runs.
  if (std::string name = Place(place); !name.empty()) data.AddOrChangeValue("place", std::move(name));
  return data;
}

}  // namespace

void ShowGiftReportEvent::Send(std::string_view place, const std::vector<GiftElementSeen>& elements, bool isUserClick) {
  AnalyticalData data = Opening(place, isUserClick);
  // The two passes split the prizes by their own Locked mark, so none is counted twice.
  // GetGiftReportEvent goes by the chain instead, and a locked prize whose chain is off counts
  // there as taken.
  AddAmounts(data, elements, false, [](const GiftElementSeen& element) { return !element.value->Locked; });
  AddAmounts(data, elements, true, [](const GiftElementSeen& element) { return element.value->Locked; });
  Report(std::move(data));
}

void GetGiftReportEvent::Send(std::string_view place, const std::vector<GiftElementSeen>& elements, bool isUserClick) {
  AnalyticalData data = Opening(place, isUserClick);
  AddAmounts(data, elements, false, [](const GiftElementSeen& element) { return !element.isChained; });
  Report(std::move(data));
}

void GiftLockedElementsReportEvent::Send(std::string_view place, const economy::Gift& gift,
                                         const std::vector<GiftElementSeen>& elements) {
  // Without a locked prize there is no report. Otherwise the first one alone decides the open
  // flag, true when its chain is off, while the sums below cover all the locked prizes.
  const auto locked = std::ranges::find_if(elements, [](const GiftElementSeen& e) { return e.value->Locked; });
  if (locked == elements.end()) return;
  const bool isIap = gift.GiftProduct.GiftProductType() == economy::GiftProductType::IAP;
  AnalyticalData data("gift_locked_elements", {{isIap ? "open_iap" : "open_rewarded_ad", !locked->isChained}});
  if (std::string name = Place(place); !name.empty()) data.AddOrChangeValue("place", std::move(name));
  AddAmounts(data, elements, true, [](const GiftElementSeen& element) { return element.value->Locked; });
  Report(std::move(data));
}

void SetGiftPlaceName(std::function<std::optional<std::string>(std::string_view place)> name) {
  PlaceName() = std::move(name);
}

}  // namespace morvane::analytics
