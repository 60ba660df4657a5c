/*
 * Builds the nodes of the pizza, the pepper shaker and the hands, and fills the fields with the
 * nodes and resting positions that their animations start from.
 */
#include "engine/particles/particles.h"
#include "mechanics/pizza/pepper_view.h"
#include "mechanics/pizza/pizza_view.h"
#include "ui/box.h"

namespace morvane::mechanics {
namespace {

// The toppings keep inside the sauce, clear of the crust.
constexpr float kToppingsDisc = 320;
// Below the bottom of the screen, from the plate's own place.
constexpr float kBelowScreen = 760;

}  // namespace

void PizzaView::Layout() {
  ui::Box view(this);
  basic = &view.Add<ComponentPizza>({.name = "Dough"});
  sauce = &ui::Box(basic->GetNode()).Add<ComponentPizza>({.name = "Sauce"});
  // The width of this group is also a limit for the toppings: GenerationPosition takes half of it,
  // 160, as the radius of the disc.
  elements = &view.Group({.name = "Toppings", .size = Vec2(kToppingsDisc)}).GetNode();
  sauce->Clear();
}

void PepperView::Layout() {
  ui::Box shaker(this);
  pepperImage = &shaker.Image({.name = "Shaker", .sprite = "pizza/shaker", .size = {86, 0}}).GetNode();
  pepperImage->SetPivot({0.5f, 0.75f});
  static constexpr Color kSpiceColors[kSpiceTypes][2] = {
      {Color::Hex(0xFFFFFF), Color::Hex(0xF1EDE4)},
      {Color::Hex(0x2B2118), Color::Hex(0x4F3B2A)},
      {Color::Hex(0x6F8F2F), Color::Hex(0x3F6A22)},
  };
  // Each spice has its own emitter at the same point of the shaker, and they differ only in the
  // pair of colours taken from row `i`.
  for (int i = 0; i < kSpiceTypes; ++i) {
    Node& point = ui::Box(pepperImage).Group({.name = "Grains", .at = ui::Center(0, -62)}).GetNode();
    particleSystems[static_cast<size_t>(i)] = &point.Add<Particles>(ParticleSettings{
        .sprite = "pizza/grain",
        .burst = 14,
        .life = {0.35f, 0.6f},
        .direction = {235, 285},
        .speed = {120, 220},
        .gravity = {0, -500},
        .size = {5, 9},
        .colors = {kSpiceColors[i][0], kSpiceColors[i][1]},
    });
  }
  defaultPosition = {260, 260};
  showPosition = {70, 150};
  finishPosition = {260, 260};
}

void Hands::Layout() {
  ui::Box hands(this);
  handsNode = &hands.Group({.name = "Hands", .at = ui::Fill()}).GetNode();
  ui::Box pair(handsNode);
  handsCook[0] =
      &pair.Image({.name = "Left", .sprite = "pizza/hand", .at = ui::Left(-15, -30), .size = {170, 0}}).GetNode();
  handsCook[1] =
      &pair.Image({.name = "Right", .sprite = "pizza/hand", .at = ui::Right(-15, -30), .size = {170, 0}}).GetNode();
  // Both hands use one picture, and the negative x scale mirrors it for the right side.
  handsCook[1]->SetScale({-1, 1});
  // Read from the plate as it stands now, so the plate has to be in its resting place when this
  // runs. With the plate at y 100, the hidden height is -660.
  pizzaPositionShowY = _plate.Position().y;
  pizzaPositionHideY = pizzaPositionShowY - kBelowScreen;
  handsPositionShowY = 0;
  handsPositionHideY = -kBelowScreen;
}

}  // namespace morvane::mechanics
