/*
 * Works out which visitor comes, where it may land, how long it stays and how it flies, in free
 * functions that keep no changing state. Both lookups and IsVisitor read one constant table, which
 * lives until the program ends. DrawVisitor gives a pointer into the caller's list, valid only
 * while that list is unchanged. FreeCells gives indices that CoinCells can thin out.
 */
#include "engagement/visitors/visitor_rules.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/util/random.h"
#include "engine/util/strings.h"

namespace morvane::engagement::visitor_rules {
namespace {

using presentation::SoundType;
using puzzle::Direction;
using puzzle::Mechanic;

constexpr int64_t kButterflyLeast = 60;
constexpr int64_t kOthersLeast = 10;
// A visitor that comes back does so within the day.
constexpr int64_t kLongestCountdown = 24 * 60 * 60;
constexpr float kBow = 0.1f;

}  // namespace

const std::array<Visitor, 4>& Visitors() {
  static const std::array<Visitor, 4> visitors{{
      {"ladybug",
       Mechanic::LadyBug,
       false,
       {"idle", "fly", SoundType::MvSfxLadyBagFlyLoop, "back from jump_fly", SoundType::MvSfxLadyBagFlyFinish,
        "ready to jump_fly", SoundType::MvSfxLadyBagFlyStart, 0.5f, "action", false}},
      {"butterfly",
       Mechanic::Butterfly,
       true,
       {"idle", "fly", SoundType::MvSfxButterflyWings, "fly2idle", SoundType::MvSfxButterflyGift, "idle2fly",
        SoundType::Ignore, 1.5f, "action", false}},
      {"golden_butterfly",
       Mechanic::GoldenButterfly,
       true,
       {"idle", "fly", SoundType::MvSfxButterflyWings, "fly2idle", SoundType::MvSfxButterflyGift, "idle2fly",
        SoundType::Ignore, 1.5f, "action", false}},
      {"train",
       Mechanic::Train,
       false,
       {"idle", "idle", SoundType::SfxTrainStart, "idle", SoundType::Ignore, "idle", SoundType::SfxTrainStart, 0.1f,
        "idle", true}},
  }};
  return visitors;
}

const Visitor* Find(std::string_view name) {
  for (const Visitor& visitor : Visitors()) {
    if (visitor.name == name) return &visitor;
  }
  return nullptr;
}

const Visitor* Find(Mechanic mechanic) {
  for (const Visitor& visitor : Visitors()) {
    if (visitor.mechanic == mechanic) return &visitor;
  }
  return nullptr;
}

bool IsVisitor(Mechanic mechanic) { return Find(mechanic) != nullptr; }

const RetentionMechanic* DrawVisitor(const std::vector<RetentionMechanic>& list, bool holdsTrains, Random& random) {
  float total = 0;
  for (const RetentionMechanic& mechanic : list) total += mechanic.Probability;

  // With weights 2, 3 for the train and 5, the draw lies between 0 and 10. For a player who holds
  // trains the sums run 2 and 7, so 4 gives the third entry, while 8 passes every sum and gives
  // null.
  const float draw = random.Range(0.0f, total);
  float sum = 0;
  for (const RetentionMechanic& mechanic : list) {
    if (holdsTrains && strings::ToLower(mechanic.Name) == "train") continue;
    sum += mechanic.Probability;
    if (draw < sum) return &mechanic;
  }
  return nullptr;
}

std::string PlacementText(int country, int town, int version, puzzle::GridPoint cell) {
  return fmt::format("{}:{}:{}:{}:{}", country, town, version, cell.x, cell.y);
}

std::vector<size_t> FreeCells(const std::vector<const puzzle::Cell*>& cells) {
  std::vector<size_t> free;
  for (size_t i = 0; i < cells.size(); ++i) {
    if (!cells[i]->IsSuccessLetter && cells[i]->IndexTypeMechanic == Mechanic::None) free.push_back(i);
  }
  return free;
}

int64_t CountdownSeconds(int trainUnlimitMin, bool firstLoading, int64_t firstSessionSeconds, int64_t sessionSeconds) {
  // A positive number of minutes overrides both session lengths: 5 gives 300 seconds. Widening
  // before the product keeps a large number from overflowing.
  if (trainUnlimitMin > 0) return int64_t{trainUnlimitMin} * 60;
  return firstLoading ? firstSessionSeconds : sessionSeconds;
}

int64_t CountdownStart(Mechanic mechanic, int64_t seconds) {
  const bool isButterfly = mechanic == Mechanic::Butterfly || mechanic == Mechanic::GoldenButterfly;
  return std::max(seconds, isButterfly ? kButterflyLeast : kOthersLeast);
}

int64_t NextCountdown(int64_t seconds, float multiplier) {
  // Written so that a product that is no number gives none.
  const float next = multiplier * static_cast<float>(seconds);
  // The limit applies before the cast, since a float too large for int64_t has no defined
  // conversion. The fraction is cut off: 45 seconds at 0.5 give 22.
  return next >= 0 ? static_cast<int64_t>(std::min(next, static_cast<float>(kLongestCountdown))) : 0;
}

float WholeLoops(float clipLength, float seconds) {
  if (clipLength <= 0) return 0;
  // A clip of 0.8 seconds for a flight of 2 gives floor(2.5) + 1 = 3 rounds, or 2.4 seconds. An
  // exact multiple gets one round more: 1 and 2 give 3.
  return clipLength * (std::floor(seconds / clipLength) + 1);
}

std::array<Vec2, 3> FlightPath(Vec2 start, Vec2 finish, bool isSemicircleLeft, float distance) {
  const Vec2 way = finish - start;
  const float length = glm::length(way);
  // Start and finish on one point would divide by zero; the zero vector leaves the middle on that
  // point too.
  const Vec2 along = length > 0 ? way / length : Vec2{};
  const Vec2 aside = isSemicircleLeft ? Vec2{-along.y, along.x} : Vec2{along.y, -along.x};
  // From (0, 0) to (100, 0), bowed left with a distance of 100, the middle is (50, 10).
  return {start, (start + finish) * 0.5f + aside * (distance * kBow), finish};
}

std::vector<size_t> CoinCells(std::vector<size_t> free, int maxCoins, Random& random) {
  // A negative `maxCoins` counts as 0, as its cast to size_t would be huge. Erasing keeps the
  // order of the rest, and the integer Range must leave out its upper end for the index to stay
  // inside.
  while (free.size() > static_cast<size_t>(std::max(maxCoins, 0))) {
    free.erase(free.begin() + random.Range(0, static_cast<int>(free.size())));
  }
  return free;
}

namespace {

std::vector<const puzzle::Cell*> CellsOfWord(const std::vector<const puzzle::Cell*>& cells, int word,
                                             Direction direction) {
  std::vector<const puzzle::Cell*> found;
  for (const puzzle::Cell* cell : cells) {
    if (cell->DirectionConjunctionWithWord[direction] == word) found.push_back(cell);
  }
  // Column first, then row, so that one comparison orders words of either direction.
  std::ranges::stable_sort(found, [](const puzzle::Cell* a, const puzzle::Cell* b) {
    return a->Position.x != b->Position.x ? a->Position.x < b->Position.x : a->Position.y < b->Position.y;
  });
  return found;
}

}  // namespace

std::optional<LadybugGoal> ChooseLadybugGoal(const std::vector<const puzzle::Cell*>& cells,
                                             std::optional<LadybugGoal> earlier, Random& random) {
  std::vector<const puzzle::Cell*> closed;
  for (const puzzle::Cell* cell : cells) {
    if (!cell->IsSuccessLetter) closed.push_back(cell);
  }
  if (earlier) {
    const Direction direction = earlier->isWordRight ? Direction::Right : Direction::Bottom;
    const bool stillOpen = std::ranges::any_of(closed, [&](const puzzle::Cell* cell) {
      return cell->DirectionConjunctionWithWord[direction] == earlier->word;
    });
    if (stillOpen) return earlier;
  }
  if (closed.empty()) return std::nullopt;
  const puzzle::Cell& chosen = *closed[static_cast<size_t>(random.Range(0, static_cast<int>(closed.size())))];
  LadybugGoal goal;
  // Word numbers start at 0; a negative one means no word in that direction.
  goal.isWordRight = chosen.DirectionConjunctionWithWord[Direction::Right] >= 0;
  const Direction direction = goal.isWordRight ? Direction::Right : Direction::Bottom;
  goal.word = chosen.DirectionConjunctionWithWord[direction];
  // Searches all the cells, not just the closed ones, because the word's first letters may be open
  // already.
  const std::vector<const puzzle::Cell*> word = CellsOfWord(cells, goal.word, direction);
  if (word.size() < 2) return std::nullopt;
  goal.first = word[0]->Symbol;
  goal.second = word[1]->Symbol;
  return goal;
}

std::optional<std::pair<size_t, size_t>> HopLetters(const std::vector<char32_t>& pizza, const LadybugGoal& goal) {
  const auto start = std::ranges::find(pizza, goal.first);
  if (start == pizza.end()) return std::nullopt;
  const size_t from = static_cast<size_t>(start - pizza.begin());
  for (size_t i = 0; i < pizza.size(); ++i) {
    // The index test matters for a doubled letter: for L and L, the pizza L, A, L gives 0 and 2,
    // while a single L gives nothing.
    if (i != from && pizza[i] == goal.second) return std::pair{from, i};
  }
  return std::nullopt;
}

}  // namespace morvane::engagement::visitor_rules
