/*
 * Builds the JSON of a wheel from two templates, one for the settings and one filled in for each
 * sector id from 1 to 10.
 */
#include "support/wheel_document.h"

#include <vector>

#include <fmt/format.h>

namespace morvane::test {

Json PlainWheel() {
  std::vector<Json> sectors;
  for (int id = 1; id <= 10; ++id) {
    // Doubled braces come out of the formatting as single ones; the lone pair takes the id.
    sectors.push_back(Json::Parse(fmt::format(R"({{"sector_id": {}, "values": [
        {{"type": "Coins", "amount": 7, "probability": 10}}, {{"type": "Coins", "amount": 9, "probability": 10}}]}})",
                                              id)));
  }
  return Json::Parse(R"({"daily_bonus_start_level": 2, "daily_bonus_total_spins_per_day": 3,
                         "daily_bonus_ads_spins_per_day": 2, "daily_bonus_repeated_autoshow": true,
                         "daily_bonus_skip_spin": {"ads": "", "free": false}})")
      .With("sectors", Json::Array(sectors));
}

}  // namespace morvane::test
