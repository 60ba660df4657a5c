#pragma once

#include "frame/registry/singleton.h"
#include "frame/storage/coins_data.h"
#include "frame/storage/counters.h"
#include "frame/storage/gratuity_data.h"
#include "frame/storage/locale_data_base.h"
#include "frame/storage/skill_points_data.h"
#include "frame/storage/town_grand_tour_data.h"

namespace morvane::frame {

// What the player owns. The values live only in the store, so they are saved as soon as they change.
struct LocaleData {
  frame::HintLetterData HintLetterData;
  frame::HintLightningData HintLightningData;
  frame::HintPointerData HintPointerData;
  frame::CoinsData CoinsData;
  frame::GratuityData GratuityData;
  frame::UsedDeepLinkData UsedDeepLinkData;
  frame::ActivityAdsData ActivityAdsData;
  frame::TownGrandTourData TownGrandTourData;
  frame::AudioData AudioData;
  frame::DailyLevelProgressData DailyLevelProgressData;
  frame::SkillPointsData SkillPointsData;
  frame::AvailableFreeSpinsData AvailableFreeSpinsData;
  frame::AvailableAdsSpinsData AvailableAdsSpinsData;
};

// The way to the counters and the settings: `GameSettings::Instance().LocaleData.CoinsData.Amount()`.
class GameSettings : public Singleton<GameSettings> {
 public:
  frame::LocaleData LocaleData;
  frame::LocaleDataBase LocaleDataBase;

 private:
  friend Singleton;
  GameSettings() = default;
};

}  // namespace morvane::frame
