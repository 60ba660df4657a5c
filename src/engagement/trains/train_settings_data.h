#pragma once

#include <set>

#include "puzzle/levels/descriptions_helper.h"
#include "remote/config/feature_document.h"
#include "remote/documents/base_data_remote_config.h"

namespace morvane::engagement {

// The trains: the free ones that the game gives, and how a train runs over a level.
struct MvTrainSettingsData : remote::BaseDataRemoteConfig {
  void Parse(const Json& json) override;

  int FreeTrainsStartLevel = 45;
  int FreeTrainsAmount = 10;
  int MaxTrainsPerLevel = 0;
  int CoinsPerWord = 0;
  bool IsUseInDailyLevel = false;
  // The mechanics that the train keeps clear of.
  std::set<puzzle::Mechanic> MechanicsBlackList;
};

extern const remote::FeatureDocument<MvTrainSettingsData> kTrainSettings;

}  // namespace morvane::engagement
