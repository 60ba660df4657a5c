#pragma once

#include <array>
#include <cstdint>
#include <span>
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

// What a pizza is made of. A recipe holds each kind by its value within its layer, and a stored pizza is redrawn from
// its seed, so the kinds keep their order.
struct ComponentsPizza {
  // The layers of a pizza, from the bottom up.
  enum class Components { Basics, Sauces, Flesh, Produce, Cheese, FragrantHerb };

  // The kinds of each layer.
  enum class Basics { Osnova };
  enum class Sauces { Mustard, Creamy, Barbeku, Priprava, Chesnock };
  enum class Flesh {
    Anchovies,
    Beef,
    Chicken,
    CrabSticks,
    HuntingSausages,
    Kalmar,
    Bacon,
    Ham,
    Salami,
    Shrimp,
    Mussels,
    Salmon,
    Sausage,
    Tuna,
    FriedEgg
  };
  enum class Produce {
    Ananas,
    Artichokes,
    Asparagus,
    BoiledEgg,
    Broccoli,
    Champignon,
    Corn,
    Cucumbe,
    Eggplan,
    FriesOne,
    FriesTwo,
    FriesThree,
    Gherkins,
    GreenPepper,
    Olive,
    OnionOne,
    OnionTwo,
    OnionThree,
    Pea,
    Pickles,
    RedPepper,
    Tomato
  };
  enum class Cheese {
    BlueCheeseOne,
    BlueCheeseTwo,
    Cheddar,
    Grated,
    MozzarellaOne,
    MozzarellaTwo,
    MozzarellaThree,
    MozarrellaFour
  };
  enum class FragrantHerb { BasilOne, BasilTwo, BowFeathers, Dill, Parsley };

  static int CountKinds(Components component);
  // The kind's own name, as its piece is called on the pizza: "Anchovies".
  static std::string_view KindName(Components component, int kind);
  // The name of its picture, raw under "pizza/" and cooked, of the same name, under "pizza_cooked/": a level shows only
  // the raw ones until its end, so their page is the smaller one that its first frame reads.
  static std::string_view Picture(Components component, int kind);
};
inline constexpr int kPizzaComponents = 6;

// How many pieces of each kind go on, and in which shares the layers make up a pizza.
struct PizzaFormulaSettings {
  int MaxCountElementType = 3;
  int MinCountElementType = 2;
  float PercentFlesh = 0.3f;
  float PercentProduce = 0.4f;
  float PercentCheese = 0.15f;
  float PercentFragrant = 0.15f;
  // By layer, then by kind; a kind without an entry gets `MaxCountElementType`.
  std::array<std::vector<int>, kPizzaComponents> counts;

  int MaxCountElement(ComponentsPizza::Components component, int kind) const;
  static const PizzaFormulaSettings& Default();
};

// A level's recipe: the dough, one sauce and the toppings, each topping given to one of the level's words.
class FormulaPizza {
 public:
  // One piece of a recipe.
  struct Description {
    ComponentsPizza::Components ComponentType = ComponentsPizza::Components::Basics;
    int Kind = 0;
    // The count of found words at which it shows: 0 for the dough, 1 for the sauce, 2 and up for toppings.
    int IdWord = 0;
    // Melted away in the oven: every cheese piece but the first.
    bool CookingHide = false;
    // In the oven the picture moves to the middle and stands upright: the cheese, which melts over all of it.
    bool CenterPositionCooking = false;

    // The raw look, and the cooked one.
    std::string Component() const;
    std::string CookingComponent() const;
    bool operator==(const Description&) const = default;

   private:
    std::string PictureIn(std::string_view folder) const;
  };

  explicit FormulaPizza(const PizzaFormulaSettings& settings = PizzaFormulaSettings::Default()) : _settings(settings) {}

  // Draws the recipe for a level of `countWords` words. The same generator state and count give the same recipe.
  void NumberInitialization(PizzaRandom& random, int countWords);

  int CountWords() const { return _countWords; }
  // [0] the dough, [1] the sauce, then the toppings.
  const std::vector<Description>& Descriptions() const { return _descriptions; }

 private:
  int MinCountElement(int count, PizzaRandom& random) const;
  void CreateElement(ComponentsPizza::Components component, PizzaRandom& random, int idWord);
  void CreateElementsType(ComponentsPizza::Components component, int count, PizzaRandom& random);
  int CreateElementsOneUnderType(ComponentsPizza::Components component, int count, PizzaRandom& random);
  void AssignWords();

  const PizzaFormulaSettings& _settings;
  int _countWords = 0;
  std::vector<Description> _descriptions;
};

}  // namespace morvane::mechanics
