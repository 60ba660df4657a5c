/*
 * Builds the nodes of the two reward views in code when they are created. The panel view makes its
 * dimmer and panel before it calls ReInit, while the element view derives its rays, icon, label
 * width and sparkle box from one square, so a change of that size rescales them together.
 */
#include "engine/particles/particles.h"
#include "presentation/vfx/reward_getting_view.h"
#include "ui/box.h"

namespace morvane::presentation {
namespace {

constexpr Vec2 kElementSize{180, 180};
constexpr float kAmountBelow = 78;

ParticleSettings Sparkle() {
  return {.sprite = "ui/sparkle",
          .duration = 0.8f,
          .burst = 10,
          .box = kElementSize * 0.6f,
          .life = {0.4f, 0.8f},
          .speed = {10, 40},
          .spin = {-90, 90},
          .size = {18, 36},
          .colors = {Color::Hex(0xFFFDF5), Color::Hex(0xFFE98A)},
          .colorOverLife = Gradient::Fade(0.3f, 0.5f)};
}

}  // namespace

void RewardGettingView::OnCreate() {
  ui::Box view(this);
  panelCanvasGroup =
      view.Image({.name = "Dimmer", .at = ui::Fill(-200), .mode = Image::Mode::Solid, .color = ui::Dimmer}).GetNode();
  panelRectTransform = view.Group({.name = "Panel", .at = ui::Fill()}).GetNode();
  GetNode().SetTakesInput(false);
  ReInit();
}

void RewardElementView::OnCreate() {
  GetNode().SetSize(kElementSize);
  GetNode().SetTakesInput(false);
  ui::Box element(this);
  element.Rays({.name = "Rays", .at = ui::Center(), .size = kElementSize * 1.7f}).GetNode().SetAlpha(0.7f);
  iconImage =
      &element.Image({.name = "Icon", .at = ui::Center(), .size = kElementSize * 0.8f, .mode = Image::Mode::Fit});
  // Both places lie 78 below the centre, and the second is 180 * 0.1 = 18 further along x. The
  // list must be filled before the label is made, because the label starts at the first entry.
  anchoredPositions = {Vec2(0, -kAmountBelow), Vec2(kElementSize.x * 0.1f, -kAmountBelow)};
  amountText = &element.Label({.name = "Amount",
                               .style = ui::Outlined(ui::Cheese.lip, 46),
                               .at = ui::Center(anchoredPositions[0].x, anchoredPositions[0].y),
                               .size = {kElementSize.x * 1.6f, 60}});
  effectParticleSystem = &GetNode().AddChild<Particles>("Sparkle", {}, Sparkle());
}

}  // namespace morvane::presentation
