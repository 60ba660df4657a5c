/*
 * Works out the made-up share or number of players for a level from the ranges of the remote
 * document. Both curves work alike: the figure stored for this level or the one before is reused
 * or stepped down, and otherwise a fresh one is computed from the range's start. The level is
 * stored beside its figure, which is how the next call knows whether it may step. Grand tour
 * figures can also grow while a leader stays away.
 */
#include "remote/documents/player_drop_range_config_data.h"

#include "engine/util/clock.h"
#include "engine/util/random.h"
#include "frame/storage/game_settings.h"
#include "frame/storage/prefs.h"

namespace morvane::remote {
namespace {

// At this level a fresh figure comes from `first_lvl_players` and not from the curve.
constexpr int kFirstGrandTourLevel = 2006;

frame::LocaleDataBase& Store() { return frame::GameSettings::Instance().LocaleDataBase; }

template <class Number>
const DropRange<Number>* RangeOf(const std::vector<DropRange<Number>>& ranges, int level) {
  // Takes the last range that starts at or before the level, which needs the ranges in ascending
  // order. With starts 1, 50 and 200, level 60 falls in the one from 50. An empty list, or a level
  // before the first start, gives null.
  const auto next = std::ranges::find_if(ranges, [level](const auto& range) { return range.LevelStartRange > level; });
  return next == ranges.begin() ? nullptr : &*std::prev(next);
}

// The document's numbers may be anything, so sums are made in doubles and brought back here.
int Saturated(double value) { return static_cast<int>(std::clamp(value, -1e9, 1e9)); }

// A level always drops by the same amount.
int DropOf(int level, int min, int max) { return Random(level).Range(min, max); }

}  // namespace

MainLevels::MainLevels(const Json& json) : _firstLevelPercent(json["first_lvl_percent"].Float()) {
  for (const Json& range : json["percent_drop_ranges"]) {
    _percentDropRanges.push_back({range["level_start_range"].Int(), range["percent_drop_range_min"].Float(),
                                  range["percent_drop_range_max"].Float(),
                                  range["hardcode_percent_for_calculations"].Float()});
  }
}

float MainLevels::FirstValue(int level) const {
  const PercentDropRange* range = RangeOf(_percentDropRanges, level);
  if (!range) return 0;
  const float steps = static_cast<float>(level) - static_cast<float>(range->LevelStartRange);
  // Takes the mean drop for every level since the start. With a start figure of 90 at level 10 and
  // drops of 0.2 to 0.4, level 20 gets 90 - 0.3 * 10 = 87.
  return range->HardcodeForCalculations + (range->Min + range->Max) * -0.5f * steps;
}

float MainLevels::NextValue(int level, float previous) const {
  const PercentDropRange* range = RangeOf(_percentDropRanges, level);
  if (!range) return FirstValue(level);
  // The drop is drawn in whole thousandths: bounds of 0.2 and 0.4 become 200 and 400, and a draw
  // of 250 takes off 0.25.
  const int thousandths = DropOf(level, Saturated(range->Min * 1000), Saturated(range->Max * 1000));
  return previous - static_cast<float>(thousandths) * 0.001f;
}

float MainLevels::GetPercentageOfGamers(int level) const {
  // CurrentLevel() counts from 0, hence the 1. Any other level is a replay, whose figures stay in
  // the mutable members and never touch the store.
  if (level != frame::Prefs::Instance().CurrentLevel() + 1) {
    const bool follows = level == _repeatIndexLevelPercentageOfGamers + 1;
    _repeatLevelPercentageOfGamers = follows ? NextValue(level, _repeatLevelPercentageOfGamers) : FirstValue(level);
    _repeatIndexLevelPercentageOfGamers = level;
    return _repeatLevelPercentageOfGamers;
  }
  // Ends the replay's run, so that a later replay does not step from its old figure.
  _repeatIndexLevelPercentageOfGamers = -1;

  auto& shown = Store().PercentageOfGamersMainLevels;
  auto& shownLevel = Store().IndexPercentageOfGamersMainLevels;
  if (shown.HasKey() && shownLevel.Value() == level) return shown.Value();

  if (shown.HasKey() && shownLevel.Value() == level - 1) {
    shown.SetValue(NextValue(level, shown.Value()));
  } else {
    // Nothing to step from: the first level has its own figure in the document, and others start
    // from the curve.
    shown.SetValue(level == 1 ? _firstLevelPercent : FirstValue(level));
  }
  shownLevel.SetValue(level);
  return shown.Value();
}

GrandTourLevels::GrandTourLevels(const Json& json)
    : _firstLvlPlayers(json["first_lvl_players"].Int()),
      _skipDayAddPlayersMin(json["grand_tour_leader"]["skip_day_add_players_min"].Int()),
      _skipDayAddPlayersMax(json["grand_tour_leader"]["skip_day_add_players_max"].Int()) {
  for (const Json& range : json["players_drop_ranges"]) {
    _playerDropRanges.push_back({range["level_start_range"].Int(), range["players_drop_range_min"].Int(),
                                 range["players_drop_range_max"].Int(),
                                 range["hardcode_players_for_calculations"].Int()});
  }
}

int GrandTourLevels::FirstValue(int level) const {
  const PlayerDropRange* range = RangeOf(_playerDropRanges, level);
  if (!range) return 0;
  // Halving each bound in doubles keeps their sum from overflowing. Drops of 100 to 200 average
  // 150, so four levels after a start figure of 50,000 the result is 49,400.
  const double meanDrop = std::nearbyint(range->Min * 0.5 + range->Max * 0.5);
  return Saturated(range->HardcodeForCalculations - meanDrop * (static_cast<double>(level) - range->LevelStartRange));
}

int GrandTourLevels::NextValue(int level, int previous) const {
  const PlayerDropRange* range = RangeOf(_playerDropRanges, level);
  if (!range) return FirstValue(level);
  return Saturated(static_cast<double>(previous) - DropOf(level, range->Min, range->Max));
}

int GrandTourLevels::SkipDayAddPlayers() const {
  // The 1 is added in a double, so a maximum at an int's end cannot overflow.
  return Random::Shared().Range(_skipDayAddPlayersMin, Saturated(_skipDayAddPlayersMax + 1.0));
}

GrandTourLevels::Gamers GrandTourLevels::GrowWhileAway(int count) const {
  auto& hasLed = Store().IsActivateGeneratePlayersGrandTourLevels;
  // Growth begins once the count has come down to 1. The flag then stays set while the count rises
  // again, until GetNumberOfGamers starts a fresh figure.
  if (count > 1 && !hasLed.Value()) return {count};
  hasLed.SetValue(true);

  const int64_t lastShown = Store().DateTimeLastShowGamersGrandTourLevels.Value();
  const int days = (Clock::Now() - DateTime(lastShown)).Days();
  // No growth without an earlier showing, within the same day, or when the clock was set back.
  if (lastShown <= 0 || days <= 0) return {count};
  // One draw serves for all the days: 3 days at 20 players add 60, so a count of 1 becomes 61. A
  // negative result adds nobody.
  const int added = std::max(0, Saturated(static_cast<double>(days) * SkipDayAddPlayers()));
  return {Saturated(static_cast<double>(count) + added), days, added};
}

GrandTourLevels::Gamers GrandTourLevels::GetNumberOfGamers(int level) const {
  auto& shown = Store().NumberOfGamersGrandTourLevels;
  auto& shownLevel = Store().IndexNumberOfGamersGrandTourLevels;

  Gamers gamers;
  if (shown.HasKey() && shownLevel.Value() == level) {
    gamers = GrowWhileAway(std::max(1, shown.Value()));
  } else if (shown.HasKey() && shownLevel.Value() == level - 1) {
    gamers = GrowWhileAway(std::max(1, NextValue(level, shown.Value())));
  } else {
    // A fresh figure has no leader yet, so the flag from an earlier run must not let it grow.
    Store().IsActivateGeneratePlayersGrandTourLevels.SetValue(false);
    gamers.Count = std::max(1, level == kFirstGrandTourLevel ? _firstLvlPlayers : FirstValue(level));
  }

  shown.SetValue(gamers.Count);
  shownLevel.SetValue(level);
  // Written after GrowWhileAway has read the old time. Setting it on every call means that days
  // away are counted once.
  Store().DateTimeLastShowGamersGrandTourLevels.SetValue(Clock::Now().Ticks());
  return gamers;
}

void PlayerDropRangeConfigData::Parse(const Json& json) {
  _mainLevels = remote::MainLevels(json["main_lvls"]);
  _grandTourLevels = remote::GrandTourLevels(json["grand_tour_lvls"]);
}

}  // namespace morvane::remote
