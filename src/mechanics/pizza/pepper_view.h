#pragma once

#include <array>
#include <functional>

#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/tween/tween.h"
#include "mechanics/pizza/pizza_view.h"

namespace morvane {
class Particles;
}

namespace morvane::mechanics {

// The pepper shaker that leans in over the pizza and shakes three times when a bonus word is found.
class PepperView : public Component {
 public:
  // Each shake calls `spice` with the kind that falls. A shake while one runs is ignored.
  void Play(std::function<void(TypeSpice)> spice);
  bool IsPlaying() const { return GetNode().IsActive(); }

  // Set by the layout, in the parent's units.
  Vec2 defaultPosition{};
  Vec2 showPosition{};
  Vec2 finishPosition{};
  float duration = 0.35f;

 private:
  void OnCreate() override;
  void Layout();
  void Finish();

  Ref<Node> pepperImage;
  std::array<Particles*, kSpiceTypes> particleSystems{};
  Tween _sequence;
};

// The chef's hands, which bring the plate in at a level's start and take the pizza away at its end.
class Hands : public Component {
 public:
  explicit Hands(Node& plate) : _plate(plate) {}

  // Slides the plate in; `middle` runs once it is down, before the hands let go.
  void MakePizzaDuration(Action middle);
  void MakePizzaMoment();
  // The level-end interstitial, when one is due, comes before the hands.
  void PickUpPizza(Action finish, bool isLastLevel);
  void Clear();

  // Set by the layout: heights of the plate and of the hands, shown and hidden.
  float pizzaPositionShowY = 0;
  float pizzaPositionHideY = -900;
  float handsPositionShowY = 0;
  float handsPositionHideY = -900;
  float duration = 0.45f;

 private:
  void OnCreate() override;
  void Layout();
  void TakePlate(Action finish);
  void SetHandsActive(bool active);

  Node& _plate;
  Ref<Node> handsNode;
  std::array<Node*, 2> handsCook{};
  Tween _sequence;
};

}  // namespace morvane::mechanics
