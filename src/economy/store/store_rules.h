#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "economy/boxes/box_product.h"
#include "economy/store/final_dialog_banner_settings.h"
#include "economy/store/store_settings_data.h"
#include "engine/util/date_time.h"

// The store's arithmetic, apart from any scene.
namespace morvane::economy::store_rules {

// The game's day turns at the change hour: this is the turn that follows the calendar day of `time`. A take at 02:00
// with the hour 4 refills at 04:00 of the next calendar day, not two hours later.
DateTime GetNextDayTime(DateTime time, int changeHour);

// What a daily limit stands at when the store opens.
struct DailyLimit {
  // Takes left, and whether the day has turned since the last take, so that the limit is full again.
  int timesLeft = 0;
  bool refilled = false;
  // While none is left: when the limit refills.
  std::optional<DateTime> refill;
};

// `stored` is the takes left as kept, if any. The refill is counted from the day of the last take, never from now.
DailyLimit ReadDailyLimit(int limit, std::optional<int> stored, DateTime lastTake, DateTime now, int changeHour);

// The crossed-out price of a discounted product, or none when the label has no number or the discount makes no sense
// (none at all, or 100 percent or more).
std::optional<std::string> OldPrice(std::string_view priceLabel, int profitPercent);

// The profit sticker's percentage, for "first_buy_stiker".
std::string ProfitPercentText(int profitPercent, float numberSize);

// A good's amount as a goods item shows it: "1 000", or the time with the infinity sign. `noAdsText` stands for the
// removal of advertising.
std::string AmountText(const BoxValue& value, std::string_view noAdsText);
// The same inside a bundle of `count` goods: the removal of advertising has no text beyond three goods, and a time
// goes on a line of its own under the sign.
std::string BundleAmountText(const BoxValue& value, int count, std::string_view noAdsText);
// Where a bundle good's icon stands beside its text: 0 long, 1 medium or none, 2 short, 3 a time.
int IconPositionIndex(std::string_view text, bool isTime, bool changeByLength);

// The heading banner's skin: the document's number, clamped to the skins there are, or the default.
int HeadingSkinIndex(std::string_view text, int skinCount);
inline constexpr int kDefaultHeadingSkin = 4;

// The items of a section that take a place in the store, in order.
struct ItemChecks {
  bool isAdsOff = false;
  std::function<bool(const StoreItemValues&)> isOneTimeOfferUsed;
  // Whether the piggy bank has an offer to make now.
  std::function<bool()> isPiggyBankAvailable;
};
bool IsUnavailable(const StoreItemValues& item, bool isAdsOff);
std::vector<const StoreItemValues*> VisibleItems(const StoreSection* section, const ItemChecks& checks);

// "2/<color=…>3</color>" toward a video item, or nothing when it takes at most one video.
std::string RewardedProgressText(int progress, int needed);

// The variant of the strip that is drawn with `random` from [0, 1], or none. Candidates are the variants whose kind
// is allowed and has started, which are not advertising while it is off, have a weight, and need no interstitial that
// was not shown.
struct BannerDraw {
  const std::vector<BottomAreaEntityType>* allowed = nullptr;
  int currentLevel = 0;
  bool isAdsOff = false;
  bool isInterstitialShown = false;
  // A tester's weight for the level's rating, which stands in for the document's as the draw walks the candidates.
  std::optional<int> rateLvlWeight;
};
// `random` is asked only when there is a candidate, so that a strip with nothing to draw leaves chance alone.
const std::pair<std::string, NativeBannerValues>* PickVariant(const MvFinalDialogBannerSettingsData& data,
                                                              const BannerDraw& draw,
                                                              const std::function<float()>& random);

// The file that a picture address is kept in: its last component, when that is one plain name.
std::optional<std::string> PictureFileName(std::string_view url);

}  // namespace morvane::economy::store_rules
