/*
 * Checks and stores the documents for daily orders, and draws the star count of an order by
 * weight. Documents that cannot be used are refused by an exception, while some odd values are
 * bent into range or to a neutral choice.
 */
#include "remote/documents/daily_order_documents.h"

#include "engine/util/enums.h"
#include "engine/util/random.h"
#include "frame/storage/prefs.h"
#include "remote/config/shell_remote_config.h"

namespace morvane::remote {

void MvDailyOrderPizzaCountData::Parse(const Json& json) {
  const int min = json["min"].Int();
  const int max = json["max"].Int();
  if (min <= 0 || max < min) throw ParseRemoteDataException("\"min\" must be from 1 to \"max\".");
  // The cap comes after the check, so it cannot turn the ends round: 3 to 12 becomes 3 to 7, and 9
  // to 12 becomes 7 to 7.
  _min = std::min(min, MaxCount);
  _max = std::min(max, MaxCount);
}

void MvDailyOrderComplWeightData::Parse(const Json& json) {
  for (size_t star = 0; star < _values.size(); ++star) {
    _values[star] = static_cast<float>(json[fmt::format("star_{}", star + 1)].Int()) * 0.01f;
  }
}

int MvDailyOrderComplWeightData::GenerateAmountStars() const {
  const int most = static_cast<int>(_values.size());
  const float total = std::accumulate(_values.begin(), _values.end(), 0.0f);
  if (total <= 0) return most;

  const float draw = Random::Shared().Range(0.0f, total);
  float sum = 0;
  // With weights 0.2, 0.3 and 0.5, a draw of 0.35 passes the first sum, 0.2, and stops at the
  // second, 0.5, which gives 2 stars. The last star needs no test, so rounding in the sums cannot
  // leave a draw without a result.
  for (int stars = 1; stars < most; ++stars) {
    sum += _values[stars - 1];
    if (sum >= draw) return stars;
  }
  return most;
}

void MvDailyOrderRefreshTimeMarksData::Parse(const Json& json) {
  _values = json["refresh_time_marks"].Ints();
  if (_values.empty()) throw ParseRemoteDataException("There are no time marks.");
  if (std::ranges::any_of(_values, [](int mark) { return mark < 0 || mark > MaxTime; })) {
    throw ParseRemoteDataException("A time mark lies outside the day.");
  }
}

std::vector<SkipTimeButtonVariantParams> SkipTimeButtonVariantParams::ParseAll(const Json& variants) {
  std::vector<SkipTimeButtonVariantParams> parsed;
  for (const Json& variant : variants) {
    // A variant of unknown type stays in the list as NoButton and keeps its probability.
    parsed.push_back({.SkipType = ParseEnum<remote::SkipType>(variant["type"].Text()).value_or(SkipType::NoButton),
                      .Probability = variant["probability"].Int(),
                      .Amount = variant["amount"].Int()});
  }
  return parsed;
}

void MvDailyOrderSkipTimeData::Parse(const Json& json) {
  _minLevel = json["min_lvl_for_skip_time"].Int();
  // The variants are not even read here. A negative level also makes IsAvailable() false, while 0
  // does not.
  if (_minLevel <= 0) return;
  _hasAgreeDialogForCoins = json["agree_dialog_for_coins_button"].Bool();
  _variants = SkipTimeButtonVariantParams::ParseAll(json["button_variants"]);
}

bool MvDailyOrderSkipTimeData::IsAvailable() const {
  return _minLevel >= 0 && _minLevel <= frame::Prefs::Instance().CurrentLevel() + 1;
}

}  // namespace morvane::remote
