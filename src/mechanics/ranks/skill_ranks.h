#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace morvane::frame {
class SkillPointsData;
}

namespace morvane::remote {
class SkillPoint;
}

namespace morvane::mechanics {

// Where the player stands among the ranks after the last walk.
struct RankState {
  // The index in the ranks document of the last rank reached; none while the total reaches no rank at all.
  std::optional<int> current;
  // By rank index: the total at which the rank after it is reached.
  std::vector<int> nextPoints;
  // The last walk reached a new rank.
  bool isChangeState = false;

  int NextPointsOfCurrent() const { return current ? nextPoints.at(static_cast<size_t>(*current)) : 0; }
};

// Walks the ranks in order with the player's total and marks every one that the total reaches, the endless last rank
// as often as it is reached. A rank once reached stays so when the total later falls. `reached` hears each new rank's
// id, the endless rank's levels by their number.
void WalkRanks(std::span<const remote::SkillPoint> ranks, frame::SkillPointsData& data, RankState& state,
               const std::function<void(std::string_view statusId)>& reached);

// The share of the current rank's range that the total has covered, from 0 to 1.
float CurrentProgress(const RankState& state, const frame::SkillPointsData& data);

// The badge of the rank at this index in the ranks document; ranks past the last look share it.
std::string RankSprite(int rankIndex);

// Once, on the first start of a version with ranks: a player who has already come this far gets a head start, and a
// rank stored without its points gets them.
void FirstInitialisation(std::span<const remote::SkillPoint> ranks, frame::SkillPointsData& data, int currentLevel,
                         int levelCheck, int amountSkillPoints);

}  // namespace morvane::mechanics
