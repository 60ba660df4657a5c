/*
 * Works out what the store shows: daily limits, price and amount texts, the items of a section
 * that take a place, and the banner variant that is drawn. The functions keep no state between
 * calls; the caller hands in the clock, the saved counts, the checks and the source of chance.
 * VisibleItems and PickVariant return pointers into the caller's section or settings, so that data
 * must outlive the result and stay unchanged while it is used. Several texts carry rich-text tags
 * for size and colour.
 */
#include "economy/store/store_rules.h"

#include <cfenv>
#include <cmath>

#include <fmt/format.h>

#include "economy/boxes/item_products.h"
#include "engine/io/files.h"
#include "engine/util/strings.h"
#include "frame/timers/timer_text_view.h"
#include "frame/util/currency_converter.h"

namespace morvane::economy::store_rules {

namespace {

constexpr int kLongText = 5;
constexpr int kShortText = 2;
constexpr int kSecondsInMinute = 60;

// Widened before the multiplication, since a large number of minutes times 60 could overflow an
// int.
std::string TimeText(int minutes) { return frame::LargestUnitTime(static_cast<int64_t>(minutes) * kSecondsInMinute); }

// Ties go to the even neighbour, as money is rounded.
float RoundToTenth(float value) {
  // nearbyint follows the thread's current rounding mode, so the mode is set for this one step and
  // the former one is put back; otherwise later float work on the thread would round differently.
  // 0.25 becomes 2.5, then 2, and gives 0.2.
  const int mode = std::fegetround();
  std::fesetround(FE_TONEAREST);
  const float rounded = std::nearbyint(value * 10) / 10;
  std::fesetround(mode);
  return rounded;
}

}  // namespace

DateTime GetNextDayTime(DateTime time, int changeHour) { return time.Date().AddDays(1).AddHours(changeHour); }

DailyLimit ReadDailyLimit(int limit, std::optional<int> stored, DateTime lastTake, DateTime now, int changeHour) {
  // Zero or less means no daily limit and goes back as it came, so timesLeft is a count only when
  // the limit is above zero.
  if (limit <= 0) return {.timesLeft = limit};
  const DateTime refill = GetNextDayTime(lastTake, changeHour);
  // Strictly later: with the hour 4 and a last take on Monday at 20:00, the kept count still holds
  // on Tuesday at exactly 04:00, and the limit is full from the next moment on.
  if (now > refill) return {.timesLeft = limit, .refilled = true};
  // No kept count is read as nothing taken yet.
  const int left = stored.value_or(limit);
  return {.timesLeft = left, .refill = left == 0 ? std::optional(refill) : std::nullopt};
}

std::optional<std::string> OldPrice(std::string_view priceLabel, int profitPercent) {
  // At 100 percent the divisor below would be zero and beyond that negative, so the range is
  // checked before dividing.
  if (profitPercent <= 0 || profitPercent >= 100) return std::nullopt;
  const std::optional<float> price = frame::CurrencyConverter::TryParse(priceLabel);
  if (!price) return std::nullopt;
  const float divisor = 1.f - static_cast<float>(profitPercent) / 100.f;
  // The label's price is what remains after the discount, so dividing restores the full one: 1.99
  // at 50 percent gives 3.98, which rounds to 4.0 and prints as "4.00".
  const std::string number = fmt::format("{:.2f}", RoundToTenth(*price / divisor));
  const std::string symbols = frame::CurrencyConverter::GetCurrencySymbols(priceLabel);
  // The currency goes on the side where the label has it, judged by the label's first character
  // alone.
  const bool digitFirst = !priceLabel.empty() && priceLabel.front() >= '0' && priceLabel.front() <= '9';
  return digitFirst ? number + symbols : symbols + number;
}

std::string ProfitPercentText(int profitPercent, float numberSize) {
  return fmt::format("<size={}%><color=#FDD941>{}</size><size=140%>%</size></color>", numberSize, profitPercent);
}

std::string AmountText(const BoxValue& value, std::string_view noAdsText) {
  // Tested before the time, so the removal of advertising shows its own text whatever amount or
  // time it carries.
  if (value.Type == BoxValueType::NoAds) return std::string(noAdsText);
  if (value.IsTime) return "∞<space=-0.2em>" + TimeText(value.Amount);
  return BoxProduct::IntToStringFormat(value.Amount);
}

std::string BundleAmountText(const BoxValue& value, int count, std::string_view noAdsText) {
  constexpr int kMostWithNoAdsText = 3;
  if (value.Type == BoxValueType::NoAds) return count > kMostWithNoAdsText ? std::string() : std::string(noAdsText);
  if (value.IsTime) return "<size=120%>∞</size>\n" + TimeText(value.Amount);
  return BoxProduct::IntToStringFormat(value.Amount);
}

int IconPositionIndex(std::string_view text, bool isTime, bool changeByLength) {
  // The order of the tests matters: an empty text takes the medium place even for a time, and a
  // time ignores its length.
  if (text.empty()) return 1;
  if (isTime) return 3;
  if (!changeByLength) return 0;
  const int length = strings::Length(text);
  // "10000" gives 0, "250" gives 1 and "50" gives 2.
  return length >= kLongText ? 0 : length <= kShortText ? 2 : 1;
}

int HeadingSkinIndex(std::string_view text, int skinCount) {
  const int index = strings::ParseInt(text).value_or(kDefaultHeadingSkin);
  // The inner max keeps the upper bound from falling below the lower one, which std::clamp does
  // not allow. With three skins an unreadable text gives the default 4, clamped to 2; with no
  // skins the result is 0.
  return std::clamp(index, 0, std::max(0, skinCount - 1));
}

bool IsUnavailable(const StoreItemValues& item, bool isAdsOff) { return item.IsDisappearAfterNoAds && isAdsOff; }

namespace {

// A view needs its look, and a goods item also what it gives; the store's own button is no item of a section.
bool HasWhatItsViewReads(const StoreItemValues& item) {
  // The parser leaves View and Product empty when the document has no such object, so a
  // half-described item drops out here and not in its view.
  switch (item.Type) {
    case StoreItemType::Usual:
    case StoreItemType::Bundle: return item.View && item.Product;
    case StoreItemType::Heading:
    case StoreItemType::PiggyBank: return item.View.has_value();
    case StoreItemType::MoreOffers: return false;
  }
  return false;
}

}  // namespace

std::vector<const StoreItemValues*> VisibleItems(const StoreSection* section, const ItemChecks& checks) {
  std::vector<const StoreItemValues*> visible;
  if (!section) return visible;
  const std::vector<StoreItemValues>& items = section->SectionItems;
  for (size_t i = 0; i < items.size(); ++i) {
    const StoreItemValues& item = items[i];
    if (!HasWhatItsViewReads(item)) continue;
    // An unset piggy bank check hides the bank, while an unset one-time check further down keeps
    // the offer.
    if (item.Type == StoreItemType::PiggyBank && !(checks.isPiggyBankAvailable && checks.isPiggyBankAvailable())) {
      continue;
    }
    if (IsUnavailable(item, checks.isAdsOff)) continue;
    // A heading over an offer that has gone would head nothing.
    if (item.Type == StoreItemType::Heading && i + 1 < items.size() && IsUnavailable(items[i + 1], checks.isAdsOff)) {
      // The neighbour is looked up in the unfiltered list, because a heading belongs to the item
      // that follows it in the document.
      continue;
    }
    if (item.IsOneTimeOffer && checks.isOneTimeOfferUsed && checks.isOneTimeOfferUsed(item)) continue;
    visible.push_back(&item);
  }
  return visible;
}

std::string RewardedProgressText(int progress, int needed) {
  if (needed <= 0) return {};
  return fmt::format("{}/<color=#FDD91E>{}</color>", progress, needed);
}

const std::pair<std::string, NativeBannerValues>* PickVariant(const MvFinalDialogBannerSettingsData& data,
                                                              const BannerDraw& draw,
                                                              const std::function<float()>& random) {
  std::vector<const std::pair<std::string, NativeBannerValues>*> candidates;
  float total = 0;
  for (const auto& variant : data.Variants()) {
    const NativeBannerValues& values = variant.second;
    // A null list allows every kind, an empty one allows none.
    if (draw.allowed && std::ranges::find(*draw.allowed, values.Type) == draw.allowed->end()) continue;
    const auto start = data.StartLevels().find(values.Type);
    // A kind without a start level never enters the draw; reaching the start level itself is
    // enough.
    if (start == data.StartLevels().end() || draw.currentLevel < start->second) continue;
    if (draw.isAdsOff && values.IsAdsEntity()) continue;
    // A weightless variant must not become a candidate: with a target of 0 the walk below would
    // stop at it.
    if (values.Probability <= 0) continue;
    if (values.IsShowOnlyAfterInterstitial && !draw.isInterstitialShown) continue;
    candidates.push_back(&variant);
    total += values.Probability;
  }
  if (candidates.empty()) return nullptr;
  // Weights 1 and 3 make a total of 4: a random 0.25 gives the target 1 and takes the first, 0.5
  // gives 2 and takes the second. The clamp keeps the target within the total.
  const float target = std::clamp(random(), 0.f, 1.f) * total;
  float sum = 0;
  for (const auto* candidate : candidates) {
    const bool isTested = draw.rateLvlWeight && candidate->second.Type == BottomAreaEntityType::RateLvl;
    sum += isTested ? static_cast<float>(*draw.rateLvlWeight) : candidate->second.Probability;
    if (sum >= target) return candidate;
  }
  return nullptr;
}

std::optional<std::string> PictureFileName(std::string_view url) {
  const size_t slash = url.rfind('/');
  const std::string_view name = slash == std::string_view::npos ? url : url.substr(slash + 1);
  // The result serves only as a yes or no; the caller gets the bare name without the folder.
  if (!files::Child("pictures", name)) return std::nullopt;
  return std::string(name);
}

}  // namespace morvane::economy::store_rules
