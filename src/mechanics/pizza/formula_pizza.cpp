/*
 * Draws a pizza recipe from a seeded generator and hands its pieces out to the words of a level.
 * NumberInitialization lays down the dough and the sauce, splits a drawn number of pieces into
 * shares for flesh, produce, cheese and herbs, adds those layers from the bottom up, and lets
 * AssignWords number the toppings at the end. The layers share one generator, so an added, dropped
 * or reordered draw changes what every later draw yields, and with it the recipe of a stored seed.
 * The picture tables also set how many kinds a layer has, and so the range of the draws.
 */
#include "mechanics/pizza/formula_pizza.h"

#include <fmt/format.h>
#include <algorithm>
#include <cmath>

#include "engine/util/enums.h"

namespace morvane::mechanics {
namespace {

// The pictures of the kinds, in the order of each layer's kinds.
constexpr std::string_view kBasics[] = {"dough"};
// A picture is found by the kind's value alone, and the names need not agree: Priprava has the
// value 3 and takes "tomato".
constexpr std::string_view kSauces[] = {"mustard", "creamy", "barbecue", "tomato", "garlic"};
constexpr std::string_view kFlesh[] = {"anchovy", "beef",   "chicken", "crab_stick", "hunting_sausage",
                                       "squid",   "bacon",  "ham",     "salami",     "shrimp",
                                       "mussel",  "salmon", "sausage", "tuna",       "fried_egg"};
constexpr std::string_view kProduce[] = {
    "pineapple", "artichoke",   "asparagus", "boiled_egg",  "broccoli",   "mushroom",     "corn",  "cucumber",
    "eggplant",  "fries_one",   "fries_two", "fries_three", "gherkin",    "green_pepper", "olive", "onion_one",
    "onion_two", "onion_three", "pea",       "pickle",      "red_pepper", "tomato"};
constexpr std::string_view kCheese[] = {"blue_cheese_one", "blue_cheese_two", "cheddar",          "grated",
                                        "mozzarella_one",  "mozzarella_two",  "mozzarella_three", "mozzarella_four"};
constexpr std::string_view kHerbs[] = {"basil_one", "basil_two", "spring_onion", "dill", "parsley"};

// Compares the number of pictures with the last kind's value plus one, as in 15 for Flesh, where
// FriedEgg is 14. It checks the length and not the order, and a kind added at the end of an enum
// has to be named in its assertion below.
template <class Kind, size_t Count>
constexpr bool IsOnePicturePerKind(const std::string_view (&)[Count], Kind last) {
  return Count == static_cast<size_t>(last) + 1;
}
static_assert(IsOnePicturePerKind(kBasics, ComponentsPizza::Basics::Osnova));
static_assert(IsOnePicturePerKind(kSauces, ComponentsPizza::Sauces::Chesnock));
static_assert(IsOnePicturePerKind(kFlesh, ComponentsPizza::Flesh::FriedEgg));
static_assert(IsOnePicturePerKind(kProduce, ComponentsPizza::Produce::Tomato));
static_assert(IsOnePicturePerKind(kCheese, ComponentsPizza::Cheese::MozarrellaFour));
static_assert(IsOnePicturePerKind(kHerbs, ComponentsPizza::FragrantHerb::Parsley));

std::span<const std::string_view> Pictures(ComponentsPizza::Components component) {
  switch (component) {
    case ComponentsPizza::Components::Basics: return kBasics;
    case ComponentsPizza::Components::Sauces: return kSauces;
    case ComponentsPizza::Components::Flesh: return kFlesh;
    case ComponentsPizza::Components::Produce: return kProduce;
    case ComponentsPizza::Components::Cheese: return kCheese;
    case ComponentsPizza::Components::FragrantHerb: return kHerbs;
  }
  return {};
}

// One prefix for each layer, in the order of Components. Sauces need theirs because "tomato" is
// also a produce picture: the sauce becomes "pizza/sauce_tomato" and the vegetable "pizza/tomato".
constexpr std::string_view kPrefixes[] = {"", "sauce_", "", "", "", ""};

// The two values are equal but count different things: the first is the IdWord of the earliest
// topping, the second its index in _descriptions, after the dough and the sauce.
constexpr int kFirstToppingWord = 2;
constexpr int kFirstTopping = 2;
// The extra pieces of a pizza beyond one per word: drawn from [5, 11).
constexpr int kLeastExtraPieces = 5;
constexpr int kMostExtraPieces = 11;

}  // namespace

// SplitMix64: small, fast and the same everywhere.
PizzaRandom::PizzaRandom(int32_t seed) : _state(static_cast<uint64_t>(static_cast<uint32_t>(seed))) {}

uint64_t PizzaRandom::Step() {
  // The sum is meant to wrap around. The added constant is odd, so the state passes through all
  // 2^64 values before it repeats.
  uint64_t z = (_state += 0x9E3779B97F4A7C15ULL);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
  return z ^ (z >> 31);
}

int PizzaRandom::Next(int from, int to) {
  // Drawn before the range is looked at, so that an empty range also uses up one step.
  const uint64_t value = Step();
  if (to <= from) return from;
  // Widened to 64 bits first, because the distance between two ints may not fit in an int.
  const uint64_t range = static_cast<uint64_t>(static_cast<int64_t>(to) - from);
  return static_cast<int>(from + static_cast<int64_t>(value % range));
}

// Keeps the top 53 bits, as many as a double holds exactly, and scales them by 2^-53, so the
// largest result is 1 - 2^-53 and never 1.
double PizzaRandom::NextDouble() { return static_cast<double>(Step() >> 11) * 0x1.0p-53; }

int ComponentsPizza::CountKinds(Components component) { return static_cast<int>(Pictures(component).size()); }

std::string_view ComponentsPizza::KindName(Components component, int kind) {
  switch (component) {
    case Components::Basics: return EnumName(static_cast<Basics>(kind));
    case Components::Sauces: return EnumName(static_cast<Sauces>(kind));
    case Components::Flesh: return EnumName(static_cast<Flesh>(kind));
    case Components::Produce: return EnumName(static_cast<Produce>(kind));
    case Components::Cheese: return EnumName(static_cast<Cheese>(kind));
    case Components::FragrantHerb: return EnumName(static_cast<FragrantHerb>(kind));
  }
  return {};
}

std::string_view ComponentsPizza::Picture(Components component, int kind) {
  // The index is not checked, so `kind` has to lie in [0, CountKinds(component)).
  return Pictures(component)[static_cast<size_t>(kind)];
}

std::string FormulaPizza::Description::Component() const { return PictureIn("pizza"); }

std::string FormulaPizza::Description::CookingComponent() const { return PictureIn("pizza_cooked"); }

std::string FormulaPizza::Description::PictureIn(std::string_view folder) const {
  return fmt::format("{}/{}{}", folder, kPrefixes[static_cast<int>(ComponentType)],
                     ComponentsPizza::Picture(ComponentType, Kind));
}

int PizzaFormulaSettings::MaxCountElement(ComponentsPizza::Components component, int kind) const {
  const std::vector<int>& own = counts[static_cast<size_t>(component)];
  // A list shorter than its layer is allowed. Default gives herbs no list, so each herb gets 3; a
  // negative entry counts as 0.
  const int count = kind < static_cast<int>(own.size()) ? own[static_cast<size_t>(kind)] : MaxCountElementType;
  return std::max(count, 0);
}

const PizzaFormulaSettings& PizzaFormulaSettings::Default() {
  // Built once and kept until the program ends, which matters because FormulaPizza stores only a
  // reference to its settings.
  static const PizzaFormulaSettings settings = [] {
    PizzaFormulaSettings made;
    // Small things come in more pieces than large ones, so that each kind reads as a handful.
    made.counts[static_cast<size_t>(ComponentsPizza::Components::Flesh)] = {3, 3, 3, 3, 3, 3, 3, 3,
                                                                            4, 3, 3, 3, 3, 3, 2};
    made.counts[static_cast<size_t>(ComponentsPizza::Components::Produce)] = {3, 3, 3, 3, 3, 4, 4, 3, 3, 2, 2,
                                                                              2, 3, 3, 4, 2, 2, 2, 4, 3, 3, 4};
    made.counts[static_cast<size_t>(ComponentsPizza::Components::Cheese)] = {3, 3, 3, 3, 4, 4, 4, 4};
    return made;
  }();
  return settings;
}

void FormulaPizza::NumberInitialization(PizzaRandom& random, int countWords) {
  _countWords = countWords;
  // A second call replaces the former recipe. The dough and the sauce then go in first, as
  // AssignWords takes everything from index 2 on for toppings.
  _descriptions.clear();
  CreateElement(ComponentsPizza::Components::Basics, random, 0);
  CreateElement(ComponentsPizza::Components::Sauces, random, 1);

  const int words = countWords - 1;
  // For 6 words, a draw of 7 gives 12 pieces. The shares are cut down to whole numbers, 3 flesh, 4
  // produce, 1 cheese and 1 herb, and the last two are then raised to the minimum of 2.
  const int pieces = random.Next(kLeastExtraPieces, kMostExtraPieces) + words;
  const auto share = [pieces](float percent) { return static_cast<int>(percent * static_cast<float>(pieces)); };
  const int flesh = MinCountElement(share(_settings.PercentFlesh), random);
  const int produce = MinCountElement(share(_settings.PercentProduce), random);
  const int cheese = MinCountElement(share(_settings.PercentCheese), random);
  int herbs = MinCountElement(share(_settings.PercentFragrant), random);

  CreateElementsType(ComponentsPizza::Components::Flesh, flesh, random);
  CreateElementsType(ComponentsPizza::Components::Produce, produce, random);
  // Cheese that finds no room is made up for in herbs, so the cheese has to be laid first.
  herbs += CreateElementsOneUnderType(ComponentsPizza::Components::Cheese, cheese, random);
  CreateElementsType(ComponentsPizza::Components::FragrantHerb, herbs, random);
  AssignWords();
}

int FormulaPizza::MinCountElement(int count, PizzaRandom& random) const {
  if (count >= _settings.MinCountElementType) return count;
  // The range [0, 1) yields only 0, so the result is the minimum itself, but the draw still moves
  // the generator on.
  return random.Next(0, 1) + _settings.MinCountElementType;
}

void FormulaPizza::CreateElement(ComponentsPizza::Components component, PizzaRandom& random, int idWord) {
  const int kinds = ComponentsPizza::CountKinds(component);
  _descriptions.push_back({.ComponentType = component, .Kind = random.Next(0, kinds), .IdWord = idWord});
}

// Adds whole handfuls of different kinds until the count is met, so it may overshoot: a count of 4
// with kinds of 3 pieces gives 6. A kind that comes up twice is drawn again, and each retry takes
// a step too.
void FormulaPizza::CreateElementsType(ComponentsPizza::Components component, int count, PizzaRandom& random) {
  const int kinds = ComponentsPizza::CountKinds(component);
  std::vector<bool> drawn(static_cast<size_t>(kinds), false);
  int left = kinds;
  // When every kind is used up before the count is met, the pizza keeps what it has.
  while (count > 0 && left > 0) {
    int kind = random.Next(0, kinds);
    while (drawn[static_cast<size_t>(kind)]) kind = random.Next(0, kinds);
    drawn[static_cast<size_t>(kind)] = true;
    --left;
    const int most = _settings.MaxCountElement(component, kind);
    // Both ranges leave a single outcome: `most` pieces, or one piece when `most` is 0. At least
    // one piece is thus added per round, and the draw takes its step either way.
    const int pieces = most > 0 ? random.Next(most, most + 1) : random.Next(most + 1, most + 1);
    for (int i = 0; i < pieces; ++i) _descriptions.push_back({.ComponentType = component, .Kind = kind});
    count -= pieces;
  }
}

// Lays a single kind, up to its own limit, and returns what did not fit: a count of 5 with a limit
// of 3 lays 3 and returns 2. Only the first piece stays visible in the oven.
int FormulaPizza::CreateElementsOneUnderType(ComponentsPizza::Components component, int count, PizzaRandom& random) {
  const int kind = random.Next(0, ComponentsPizza::CountKinds(component));
  const int most = _settings.MaxCountElement(component, kind);
  for (int i = 0; i < std::min(count, most); ++i) {
    _descriptions.push_back(
        {.ComponentType = component, .Kind = kind, .CookingHide = i > 0, .CenterPositionCooking = true});
  }
  return count < most ? 0 : count - most;
}

// Gives each word a run of neighbouring toppings, so early words bring the lower layers. With 17
// toppings and 6 words, 5 words share them: 3 each with 2 left over, so words 2 and 3 get 4, and
// words 4 to 6 get 3.
void FormulaPizza::AssignWords() {
  const int toppings = static_cast<int>(_descriptions.size()) - kFirstTopping;
  const int words = _countWords - 1;
  // Without words beyond the first every topping comes with the second.
  const int perWord = words > 0 ? toppings / words : 0;
  int remainder = words > 0 ? toppings % words : toppings;
  int idWord = kFirstToppingWord;
  int inGroup = 0;
  for (size_t i = kFirstTopping; i < _descriptions.size(); ++i) {
    _descriptions[i].IdWord = idWord;
    // With perWord at 0 this holds for every topping, so the group never closes and all of them
    // keep word 2.
    if (inGroup + 1 != perWord) {
      ++inGroup;
      continue;
    }
    if (remainder > 0 && i + 1 < _descriptions.size()) {
      // The index moves on here as well, so the loop does not visit the extra topping again.
      _descriptions[++i].IdWord = idWord;
      --remainder;
    }
    ++idWord;
    inGroup = 0;
  }
}

}  // namespace morvane::mechanics
