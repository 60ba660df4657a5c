/*
 * Fills the train settings from remote JSON, with the list of barred mechanics fixed in code.
 */
#include "engagement/trains/train_settings_data.h"

#include "engine/io/json.h"

namespace morvane::engagement {

const remote::FeatureDocument<MvTrainSettingsData> kTrainSettings("MvTrainSettingsData");

void MvTrainSettingsData::Parse(const Json& json) {
  // Empty text keeps the values set before, 45 and 10 by default; the three fields below are
  // overwritten in any case.
  if (!json["free_trains_lvl"].Text().empty()) FreeTrainsStartLevel = json["free_trains_lvl"].Int();
  if (!json["free_trains_amount"].Text().empty()) FreeTrainsAmount = json["free_trains_amount"].Int();
  MaxTrainsPerLevel = json["max_trains_per_lvl"].Int();
  CoinsPerWord = json["coins_per_word"].Int();
  IsUseInDailyLevel = json["use_in_daily_lvl"].Bool();

  using enum puzzle::Mechanic;
  MechanicsBlackList = {Butterfly, GoldenButterfly, LadyBug, CustomGameScreen, Events, StarWord, StarLetter, Opener};
}

}  // namespace morvane::engagement
