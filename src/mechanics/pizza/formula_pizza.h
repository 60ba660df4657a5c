#pragma once

#include <array>
#include <span>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace morvane::mechanics {

// A generator of our own, so that a stored seed cooks the same pizza on every platform and in every build.
class PizzaRandom {
 public:
  explicit PizzaRandom(int32_t seed = 0);

  // In [from, to), or `from` for an empty range. Every call takes one step, so the order of draws alone decides.
  int Next(int from, int to);
  int Next(int to) { return Next(0, to); }
  // In [0, 1).
  double NextDouble();

 private:
  uint64_t Step();

  uint64_t _state;
};

// The layers of a pizza, from the bottom up.
enum class PizzaComponent { Basics, Sauces, Flesh, Produce, Cheese, FragrantHerb };
inline constexpr int kPizzaComponents = 6;

// The kinds of each layer, by the names of their pictures.
std::span<const std::string_view> PizzaKinds(PizzaComponent component);

// One piece of a recipe.
struct PizzaPiece {
  PizzaComponent componentType = PizzaComponent::Basics;
  int kind = 0;
  // The count of found words at which it shows: 0 for the dough, 1 for the sauce, 2 and up for toppings.
  int idWord = 0;
  // Melted away in the oven: every cheese piece but the first.
  bool cookingHide = false;
  // In the oven the picture moves to the middle and stands upright: the cheese, which melts over all of it.
  bool centerPositionCooking = false;

  std::string Sprite() const;
  std::string CookedSprite() const;
  bool operator==(const PizzaPiece&) const = default;
};

// How many pieces of each kind go on, and in which shares the layers make up a pizza.
struct PizzaFormulaSettings {
  int maxCountElementType = 3;
  int minCountElementType = 2;
  float percentFlesh = 0.3f;
  float percentProduce = 0.4f;
  float percentCheese = 0.15f;
  float percentFragrant = 0.15f;
  // By layer, then by kind; a kind without an entry gets `maxCountElementType`.
  std::array<std::vector<int>, kPizzaComponents> counts;

  int MaxCountElement(PizzaComponent component, int kind) const;
  static const PizzaFormulaSettings& Default();
};

// A level's recipe: the dough, one sauce and the toppings, each topping given to one of the level's words.
class FormulaPizza {
 public:
  explicit FormulaPizza(const PizzaFormulaSettings& settings = PizzaFormulaSettings::Default())
      : _settings(settings) {}

  // Draws the recipe for a level of `countWords` words. The same generator state and count give the same recipe.
  void NumberInitialization(PizzaRandom& random, int countWords);

  int CountWords() const { return _countWords; }
  // [0] the dough, [1] the sauce, then the toppings.
  const std::vector<PizzaPiece>& Descriptions() const { return _descriptions; }

 private:
  int MinCountElement(int count, PizzaRandom& random) const;
  void CreateElement(PizzaComponent component, PizzaRandom& random, int idWord);
  void CreateElementsType(PizzaComponent component, int count, PizzaRandom& random);
  int CreateElementsOneUnderType(PizzaComponent component, int count, PizzaRandom& random);
  void AssignWords();

  const PizzaFormulaSettings& _settings;
  int _countWords = 0;
  std::vector<PizzaPiece> _descriptions;
};

}  // namespace morvane::mechanics
