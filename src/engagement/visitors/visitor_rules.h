#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engagement/visitors/retention_documents.h"
#include "engine/core/geometry.h"
#include "presentation/audio/sound_type.h"
#include "puzzle/grid/cell.h"

namespace morvane {
class Random;
}

// What the visitors do, apart from how they look: who they are, where they land, how long they stay.
namespace morvane::engagement::visitor_rules {

// How a visitor's rig is played. A sound of Ignore plays nothing.
struct AnimationSetting {
  std::string_view IdleKey;
  std::string_view FlyKey;
  presentation::SoundType FlyKeySoundType;
  std::string_view ToIdleKey;
  presentation::SoundType ToIdleKeySoundType;
  std::string_view ToFlyKey;
  presentation::SoundType ToFlyKeySoundType;
  // Seconds of flight for each unit of distance.
  float StepDuration;
  std::string_view ActionKey;
  // Comes in from the left-hand start point.
  bool LeftStartPoint;
};

struct Visitor {
  std::string_view name;
  puzzle::Mechanic mechanic;
  // What it brings waits for a tap on its button once its countdown ends.
  bool waitsForTap;
  AnimationSetting animation;
};

// The four, by the names that the remote list uses.
const std::array<Visitor, 4>& Visitors();
// Null for a name that is none of them.
const Visitor* Find(std::string_view name);
const Visitor* Find(puzzle::Mechanic mechanic);
bool IsVisitor(puzzle::Mechanic mechanic);

// Draws the visitor who comes, by weight. The train does not come to a player who holds trains, yet keeps its share,
// in which nobody comes.
const RetentionMechanic* DrawVisitor(const std::vector<RetentionMechanic>& list, bool holdsTrains, Random& random);

// Where a visitor sits: country, town, level version, column and row, joined by ':'. A restored board keeps the
// visitor only on the very same cell of the very same level.
std::string PlacementText(int country, int town, int version, puzzle::GridPoint cell);

// The cells that a visitor, or a coin, may land on: closed, and carrying nothing.
std::vector<size_t> FreeCells(const std::vector<const puzzle::Cell*>& cells);

// The seconds of a visitor's first countdown, as the remote document asks for them.
int64_t CountdownSeconds(int trainUnlimitMin, bool firstLoading, int64_t firstSessionSeconds, int64_t sessionSeconds);
// Where the countdown starts: never below a minute for a butterfly, nor below ten seconds for the others.
int64_t CountdownStart(puzzle::Mechanic mechanic, int64_t seconds);
// The length asked for the next countdown of a visitor that comes back, from none to a day.
int64_t NextCountdown(int64_t seconds, float multiplier);

// A flight lasts whole rounds of the rig's flying clip, and at least one; nothing for a clip that is missing.
float WholeLoops(float clipLength, float seconds);
// Start, a middle point bowed aside by a tenth of `distance` (left of the way when `isSemicircleLeft`), and finish.
std::array<Vec2, 3> FlightPath(Vec2 start, Vec2 finish, bool isSemicircleLeft, float distance);

// Which of the free cells get the golden butterfly's coins: all, or `maxCoins` of them kept at random, in order.
std::vector<size_t> CoinCells(std::vector<size_t> free, int maxCoins, Random& random);

// The word that the ladybug hints, through a closed cell drawn at random and across if it has one; and its first two
// letters.
struct LadybugGoal {
  int word = -1;
  bool isWordRight = true;
  char32_t first = 0;
  char32_t second = 0;
};
// Keeps the earlier goal while its word has a closed cell, or else draws a closed cell and its word. Nothing when the
// board has no closed cell.
std::optional<LadybugGoal> ChooseLadybugGoal(const std::vector<const puzzle::Cell*>& cells,
                                             std::optional<LadybugGoal> earlier, Random& random);
// The letters of the pizza to hop between: the first of the word's first letter, and the first other of its second.
// Nothing when either is missing.
std::optional<std::pair<size_t, size_t>> HopLetters(const std::vector<char32_t>& pizza, const LadybugGoal& goal);

}  // namespace morvane::engagement::visitor_rules
