/*
 * Turns a daily order into its stored text and back, books stars onto its pizzas and ties it to a
 * gift. Parse is strict: one bad field rejects the whole text, so callers get a complete order or
 * none. It also derives the gift place from the total of stars needed, a value that ToString
 * leaves out. Changes made by AddStars stay in the object at hand until a caller stores its text.
 */
#include "meta/daily/daily_level_info.h"

#include <fmt/format.h>

#include <array>
#include <charconv>
#include <numeric>

#include "economy/gifts/gift.h"
#include "frame/storage/game_settings.h"
#include "remote/config/remote_configs_manager.h"
#include "remote/documents/gift_documents.h"

namespace morvane::meta {
namespace {

// A tier covers totals up to and including `highestTotal`.
struct Tier {
  const char* place;
  int highestTotal;
};

// Must ascend, since GetGiftsPlace takes the first tier that is high enough.
constexpr std::array<Tier, 5> kTiers{{
    {"daily_order_tier_1", 5},
    {"daily_order_tier_2", 8},
    {"daily_order_tier_3", 10},
    {"daily_order_tier_4", 12},
    {"daily_order_tier_5", 14},
}};
constexpr const char* kLargestTier = "daily_order_tier_6";

// Gives at least one part: an empty text yields one empty part, and a trailing separator yields an
// empty last one. The parts are views into `text`, which must outlive them.
std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  size_t start = 0;
  for (size_t end; (end = text.find(separator, start)) != std::string_view::npos; start = end + 1) {
    parts.push_back(text.substr(start, end - start));
  }
  parts.push_back(text.substr(start));
  return parts;
}

template <class T>
std::optional<T> Number(std::string_view text) {
  T value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text has to be the number, so "12x", an empty field and a value too large for T all
  // give nothing.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::optional<OrderElement> ParseElement(std::string_view text) {
  const auto fields = Split(text, ',');
  if (fields.size() < 3) return std::nullopt;
  const auto needed = Number<int>(fields[0]);
  const auto collected = Number<int>(fields[1]);
  const auto dish = Number<int>(fields[2]);
  if (!needed || !collected || !dish) return std::nullopt;
  const OrderElement element{*needed, *collected, *dish};
  // A pizza can't hold more than it needs: "2,0,7" and "2,2,7" pass, while "2,3,7" and "4,0,7" are
  // refused.
  const bool fits = element.starsNeeded >= 1 && element.starsNeeded <= DailyLevelInfo::kMaxStars &&
                    element.starsCollected >= 0 && element.starsCollected <= element.starsNeeded && element.dish >= 0;
  return fits ? std::optional(element) : std::nullopt;
}

}  // namespace

std::optional<DailyLevelInfo> DailyLevelInfo::Parse(std::string_view text) {
  const auto parts = Split(text, ';');
  if (parts.size() < 3) return std::nullopt;
  const auto ticks = Number<int64_t>(parts[0]);
  const auto visitor = Number<int>(parts[1]);
  // The visitor has to be one of 0 to 4, and negative ticks are refused before a DateTime is built
  // from them.
  if (!ticks || *ticks < 0 || !visitor || *visitor < 0 || *visitor >= kCountVisitors) return std::nullopt;

  DailyLevelInfo info;
  info.FinishDateTime = DateTime(*ticks);
  info.IndexVisitor = *visitor;
  for (const std::string_view piece : Split(parts[2], ':')) {
    const auto element = ParseElement(piece);
    if (!element) return std::nullopt;
    info.Elements.push_back(*element);
  }
  // Needs the full list of elements, so it comes after the loop. Pizzas of 1, 2 and 3 stars total
  // 6 and give the second tier.
  info.GiftsPlaceValue = GetGiftsPlace(info.StarsNeeded());
  return info;
}

std::string DailyLevelInfo::ToString() const {
  std::string pizzas;
  for (const OrderElement& element : Elements) {
    // The colon goes only between pizzas, because Parse would take an empty piece for a damaged
    // pizza and refuse the text.
    if (!pizzas.empty()) pizzas += ':';
    pizzas += fmt::format("{},{},{}", element.starsNeeded, element.starsCollected, element.dish);
  }
  return fmt::format("{};{};{}", FinishDateTime.Ticks(), IndexVisitor, pizzas);
}

int DailyLevelInfo::AddStars(int amountStars) {
  int candidate = -1;
  int candidateNeed = 0;
  for (int i = 0; i < static_cast<int>(Elements.size()); ++i) {
    OrderElement& element = Elements[i];
    // Stars are booked in one go, so any collected star means that this pizza is already filled.
    if (element.starsCollected != 0) continue;
    if (element.starsNeeded == amountStars) {
      element.starsCollected = amountStars;
      return i;
    }
    // Needs ascend, so a differing need is a larger one, and an equal need keeps the earlier
    // pizza. For open pizzas of 1, 1, 2 and 2 stars and a win of 3, the candidate goes from index
    // 0 to index 2, which takes 2 stars.
    if (element.starsNeeded < amountStars && element.starsNeeded != candidateNeed) {
      candidate = i;
      candidateNeed = element.starsNeeded;
    }
  }
  if (candidate >= 0) Elements[candidate].starsCollected = Elements[candidate].starsNeeded;
  return candidate;
}

int DailyLevelInfo::StarsNeeded() const {
  return std::accumulate(Elements.begin(), Elements.end(), 0,
                         [](int sum, const OrderElement& element) { return sum + element.starsNeeded; });
}

int DailyLevelInfo::StarsCollected() const {
  return std::accumulate(Elements.begin(), Elements.end(), 0,
                         [](int sum, const OrderElement& element) { return sum + element.starsCollected; });
}

bool DailyLevelInfo::IsAvailableNextStep() const {
  return std::ranges::any_of(Elements, [](const OrderElement& element) { return !element.IsFilled(); });
}

// Read from the settings, not from this object, so a copy of an older order answers for the order
// now in force.
bool DailyLevelInfo::IsRewardCollected() const {
  return frame::GameSettings::Instance().LocaleDataBase.IsDailyOrderRewardCollected.Value();
}

bool DailyLevelInfo::IsSuccessComplete() const { return !IsAvailableNextStep() && IsRewardCollected(); }

// A total of 9 passes over the limits 5 and 8 and stops at 10, the third tier; 15 and above fall
// through to the largest.
std::string DailyLevelInfo::GetGiftsPlace(int amountAllStars) {
  for (const Tier& tier : kTiers) {
    if (amountAllStars <= tier.highestTotal) return tier.place;
  }
  return kLargestTier;
}

std::optional<economy::Gift> DailyLevelInfo::GetGift() const {
  return remote::Config().MvGiftList.Data()->GetGift(GiftsPlaceValue);
}

}  // namespace morvane::meta
