#pragma once

#include <array>
#include <optional>
#include <string_view>

// The vocabulary of level files.
namespace morvane::puzzle {

enum class TypeLevel { List, Crossword };

enum class Direction { Right, Bottom };

// Saved boards hold these numbers, so they never change.
enum class Mechanic {
  None = -1,
  MixPlatterLetters,
  Hint,
  HintTv,
  Lightning,
  StarWord,
  StarLetter,
  Opener,
  Standard,
  LastWord,
  Combo,
  BoardWithRope,
  GrandTour,
  Book,
  ChristmasBalls,
  HintPointer,
  DailyLevel,
  Coin,
  SkillPoints,
  Tablecloth,
  Retention,
  LadyBug,
  Butterfly,
  GoldenButterfly,
  CustomGameScreen,
  Postcard,
  Events,
  StartSessionOpenLetters,
  DailyLevelHelp,
  PiggyBank,
  Train,
  FinishLevelAnimation,
  WelcomeScreenLogicMechanic,
};

// A column and a row of the grid, counted from the top left.
struct GridPoint {
  int x = 0;
  int y = 0;

  auto operator<=>(const GridPoint&) const = default;
};

namespace DescriptionsHelper {

// The order in which the words that cross in a cell are visited.
inline constexpr std::array DirectionValues{Direction::Bottom, Direction::Right};

// Each gives nothing for a name that level files may not use.
std::optional<TypeLevel> ParseType(std::string_view name);
std::optional<Direction> ParseDirection(std::string_view name);
std::optional<Mechanic> ParseMechanic(std::string_view name);

// Empty for a mechanic that level files cannot list.
std::string_view MechanicsToString(Mechanic mechanic);

}  // namespace DescriptionsHelper

}  // namespace morvane::puzzle
