#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "remote/config/feature_document.h"
#include "remote/documents/base_data_remote_config.h"

namespace morvane::engagement {

// A creature, or the train, that may visit a level.
struct RetentionMechanic {
  explicit RetentionMechanic(const Json& json);

  bool IsGoldenButterfly() const { return Name == "golden_butterfly"; }
  bool IsTrain() const { return Name == "train"; }

  std::string Name;
  float Probability = 0;
  // These three are the golden butterfly's.
  int RewardCoinsAmount = 0;
  int MechanicRepeatNumber = 1;
  float MechanicRepeatTimerMultiplier = 0;
  // The minutes of unlimited trains that the train brings.
  int TrainUnlimitMin = 0;
};

class RetentionMechanics {
 public:
  explicit RetentionMechanics(const Json& list = {});

  // In the document's order.
  const std::vector<RetentionMechanic>& Entries() const { return _retentionMechanics; }
  // Else the first of the list, else null.
  const RetentionMechanic* GetGoldenButterflyMechanic() const;

 private:
  std::vector<RetentionMechanic> _retentionMechanics;
};

// When visitors come to keep a session going, and which.
class MvIncreaseSessionMechListData : public remote::BaseDataRemoteConfig {
 public:
  struct FirstSessionParams {
    int64_t FirstSessionActivateTimeSec = 0;
    int64_t FirstSessionMechanicDurationTimeSec = 0;
  };

  void Parse(const Json& json) override;

  int MechanicIncludeLvlValue() const { return _mechanicIncludeLvl; }
  // The document gives these two as products such as "median*1.5", where "avg", "median", "min" and "max" stand for
  // the lengths of the player's sessions so far.
  int64_t MechanicAppearTimeSecValue() const;
  int64_t SessionIncreaseTimeSecValue() const;
  const FirstSessionParams& FirstSessionParamsValue() const { return _firstSessionParams; }
  const engagement::RetentionMechanics& RetentionMechanics() const { return _retentionMechanics; }

 private:
  int _mechanicIncludeLvl = 0;
  std::string _mechanicAppearTimeSec;
  std::string _sessionIncreaseTimeSec;
  FirstSessionParams _firstSessionParams;
  engagement::RetentionMechanics _retentionMechanics;
};

extern const remote::FeatureDocument<MvIncreaseSessionMechListData> kIncreaseSessionMechList;

}  // namespace morvane::engagement
