#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/action.h"
#include "engine/core/object.h"
#include "mechanics/pizza/formula_pizza.h"

namespace morvane::mechanics {

class PizzaView;

// The level's pizza: its recipe, drawn from a seed, and how many of the level's words have been found. Its text
// ("3;777": words found, then the seed) is stored with the board, so a resumed level rebuilds the same pizza.
class Pizza {
 public:
  // Without a view it keeps the count alone, as a test does.
  explicit Pizza(PizzaView* view = nullptr);

  // A level starts. An empty or damaged text begins a new pizza with a seed from the clock.
  void SetPizza(std::string_view stored, int countWords);
  // A word was found. `isSuccessGame` for the last one, whose drop calls `finish` a little before it ends.
  void NextOpen(bool isSuccessGame, Action finish = {});
  std::string ToString() const;
  void Clear();

  int CountOpen() const { return _countOpen; }
  int Seed() const { return _seed; }
  PizzaRandom& RandomPizza() { return _random; }
  const FormulaPizza& Formula() const { return _formula; }
  PizzaView* View() const { return _pizzaView; }

  // The count and the seed of a stored text, or none for one that this class did not write.
  struct Stored {
    int countOpen = 0;
    int seed = 0;
  };
  static std::optional<Stored> Parse(std::string_view text);

 private:
  Ref<PizzaView> _pizzaView;
  FormulaPizza _formula;
  PizzaRandom _random;
  int _countOpen = 0;
  int _seed = 0;
};

}  // namespace morvane::mechanics
