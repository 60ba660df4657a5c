#pragma once

#include <vector>

#include "remote/documents/base_data_remote_config.h"

// The figures of "so many players passed this level". They are made up from a curve, one step from the figure last
// shown, so they only ever fall and stay the same from one session to the next. Levels count from 1.
namespace morvane::remote {

// From its start level on, the figure falls by between Min and Max a level.
template <class Number>
struct DropRange {
  int LevelStartRange = 0;
  Number Min{};
  Number Max{};
  // The figure at the start level, for when there is none to step from.
  Number HardcodeForCalculations{};
};

using PercentDropRange = DropRange<float>;
using PlayerDropRange = DropRange<int>;

class MainLevels {
 public:
  explicit MainLevels(const Json& json = {});

  // Only the figure of the player's own level is stored; those of a replay are remembered while it lasts.
  float GetPercentageOfGamers(int level) const;

 private:
  float FirstValue(int level) const;
  float NextValue(int level, float previous) const;

  float _firstLevelPercent;
  std::vector<PercentDropRange> _percentDropRanges;
  mutable float _repeatLevelPercentageOfGamers = 0;
  mutable int _repeatIndexLevelPercentageOfGamers = -1;
};

class GrandTourLevels {
 public:
  struct Gamers {
    // At least 1.
    int Count = 1;
    // Others catch up with a leader who stays away: how many days that was, and how many of Count came meanwhile.
    int SkipDays = 0;
    int AddedPlayers = 0;
  };

  explicit GrandTourLevels(const Json& json = {});

  Gamers GetNumberOfGamers(int level) const;

 private:
  int FirstValue(int level) const;
  int NextValue(int level, int previous) const;
  Gamers GrowWhileAway(int count) const;
  int SkipDayAddPlayers() const;

  int _firstLvlPlayers;
  std::vector<PlayerDropRange> _playerDropRanges;
  int _skipDayAddPlayersMin;
  int _skipDayAddPlayersMax;
};

class PlayerDropRangeConfigData : public BaseDataRemoteConfig {
 public:
  void Parse(const Json& json) override;

  const remote::MainLevels& MainLevels() const { return _mainLevels; }
  const remote::GrandTourLevels& GrandTourLevels() const { return _grandTourLevels; }

 private:
  remote::MainLevels _mainLevels;
  remote::GrandTourLevels _grandTourLevels;
};

}  // namespace morvane::remote
