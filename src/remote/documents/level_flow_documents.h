#pragma once

#include <string_view>
#include <vector>

#include "remote/documents/base_data_remote_config.h"

namespace morvane::puzzle {
class LevelDescription;
}

namespace morvane::remote {

// A rule for one number: "*" takes any, "*/3" every third from 0, and a digit the one at that place, counted from 1.
// A text of any other length takes only 0.
class NextLevelParameter {
 public:
  explicit NextLevelParameter(std::string_view rule = {});

  bool IsAvailable(int value) const;

 private:
  bool _isEvery = false;
  int _number = 0;
};

// The levels at which an offer may open.
class NextLevelData : public BaseDataRemoteConfig {
 public:
  void Parse(const Json& json) override;

  bool IsAvailable(int countryId, int townId, int localLevel) const;

 private:
  NextLevelParameter _country;
  NextLevelParameter _town;
  NextLevelParameter _level;
};

// The windows that may open as a level starts. The priority document names them.
enum class TypeDialogs {
  Events,
  DailyBonus,
  AppStorePlayMarketAuthorization,
  SocialNetworkAuthorization,
  Assessment,
  PromoDisableAds,
  Promo,
  WelcomeGift,
  DailyLevelSuggest,
};

class DialoguesPriorityData : public BaseDataRemoteConfig {
 public:
  void Parse(const Json& json) override;

  // The order in which they get their turn. The first three are fixed.
  const std::vector<TypeDialogs>& Priority() const { return _priority; }

 private:
  std::vector<TypeDialogs> _priority{TypeDialogs::WelcomeGift, TypeDialogs::Events, TypeDialogs::DailyLevelSuggest};
};

// Levels to announce as hard, by build version and language.
class MvLvlHardData : public BaseDataRemoteConfig {
 public:
  void Parse(const Json& json) override { _builds = json["builds"]; }

  bool IsHardLevel(const puzzle::LevelDescription& level) const;

 private:
  Json _builds;
};

}  // namespace morvane::remote
