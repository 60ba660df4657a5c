#pragma once

#include <array>
#include <vector>

#include "engine/core/action.h"
#include "engine/core/geometry.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/tween/tween.h"
#include "engine/util/random.h"
#include "mechanics/pizza/formula_pizza.h"

namespace morvane {
class Image;
}

namespace morvane::mechanics {

class Pizza;

// The spices that the pepper shaker sprinkles.
enum class TypeSpice { Sale, PepperB, PepperG };
inline constexpr int kSpiceTypes = 3;

// One piece of the pizza on the board: the dough, the sauce or a topping.
class ComponentPizza : public Component {
 public:
  enum class StateAnimations { Show, ShowDoFade, ShowScaleDuration, ShowScaleMoment };

  void SetDescription(const FormulaPizza::Description& description);
  void SetState(StateAnimations state, Vec2 position = {}, float angle = 0, Action finish = {});
  // Picks a place on the parent's disc, as far as it can from the pieces of its layer already there.
  Vec2 GenerationPosition(std::vector<Vec2>& placed, PizzaRandom& random) const;
  void Cooking();
  void Clear();

  int IdWord() const { return _description.IdWord; }
  const FormulaPizza::Description& Description() const { return _description; }
  bool Activity() const { return _activity; }
  bool Block() const { return _block; }
  void SetBlock(bool block) { _block = block; }

  float duration = 0.3f;

 private:
  void OnCreate() override;

  Ref<Image> _image;
  FormulaPizza::Description _description;
  Tween _sequence;
  bool _activity = false;
  bool _block = false;
};

// Draws the level's pizza on the plate under the letters: the dough from the start, the sauce with the first word,
// each further word's toppings dropped onto it, and at the end of the level all of it cooked.
class PizzaView : public Component {
 public:
  void CreatePizza(Pizza& pizza);
  // Shows what the found words have earned. Restoring puts it all there at once, where the first play put it.
  void UpdatePizza(bool isSuccessGame, bool restoration, Action finish);
  void CookingMoment();
  void PlaySpicesShow(TypeSpice type);
  // Lends the pizza to another place, such as the level-complete window, at this position and scale; Clear brings it
  // home to the plate.
  void MoveTo(Node& parent, Vec2 position, float scale);
  void Clear();

  // For the tests and the driver.
  int ShownToppings() const;
  const std::vector<ComponentPizza*>& Toppings() const { return _toppings; }
  ComponentPizza& Basic() const { return *basic; }
  ComponentPizza& Sauce() const { return *sauce; }

 private:
  void OnCreate() override;
  void Layout();
  void ShowComponents(bool isSuccessGame, const std::vector<ComponentPizza*>& candidates, bool restoration,
                      Action finish);
  Vec2 Place(ComponentPizza& piece, float& angle);
  static void SoundPlay(ComponentsPizza::Components component);

  // Set by the layout.
  Ref<ComponentPizza> basic;
  Ref<ComponentPizza> sauce;
  Ref<Node> elements;

  // The plate's own place for the pizza, taken when the view is made.
  Ref<Node> _home;
  Placement _homePlacement;
  Pizza* _pizza = nullptr;
  std::vector<ComponentPizza*> _toppings;
  std::vector<Node*> _spices;
  std::array<std::vector<Vec2>, kPizzaComponents> _placed;
  Tween _dropSequence;
  Tween _finishCall;
  Random _spiceRandom{1};
};

}  // namespace morvane::mechanics
