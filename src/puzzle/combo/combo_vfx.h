#pragma once

#include <array>

#include "engine/core/color.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace morvane {
class Image;
class Particles;
}  // namespace morvane

namespace morvane::puzzle {

// A pulsing glow along the sides and the bottom of its node.
class GradientComboVfx : public Component {
 public:
  void Show(Color color, bool isColorAnimation);
  void Hide();

 private:
  void OnCreate() override;
  void Shine();

  std::array<Image*, 3> strips{};
  Tween _sequence;
};

// The stars and the glow that fill the screen while a streak lasts.
class ComboVfx : public Component {
 public:
  // The higher the index, the hotter.
  void Play(int index);
  void Stop();
  // Keeps clear of a banner of this height at the bottom; 0 without one.
  void ReInit(float bannerHeight);

 private:
  void OnCreate() override;

  Ref<Node> area;
  Ref<Particles> stars;
  Ref<Particles> starsBottom;
  Ref<GradientComboVfx> gradient;
};

}  // namespace morvane::puzzle
