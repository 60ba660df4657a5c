#pragma once

#include <vector>

#include "engine/core/gradient.h"
#include "engine/gfx/draw_list.h"
#include "engine/tween/ease.h"

namespace morvane {

// A number that each particle draws for itself: `{80, 120}`, or just `100`.
struct Between {
  constexpr Between(float value = 0) : min(value), max(value) {}
  constexpr Between(float min, float max) : min(min), max(max) {}

  float min;
  float max;
};

// All that there is to say about an effect, in canvas units, seconds and degrees counter-clockwise from the x axis.
//
//   node.Add<Particles>(ParticleSettings{.sprite = "game/sparkle", .burst = 12, .life = {0.4f, 0.7f},
//                                        .speed = {150, 300}, .drag = 3, .size = {16, 30}}).Play();
struct ParticleSettings {
  Sprite sprite;
  Blend blend = Blend::Normal;

  // When they appear. A round of `duration` opens with the burst.
  float duration = 1;
  bool loop = false;
  bool playOnEnable = false;
  int burst = 0;
  float rate = 0;     // Per second.
  float spacing = 0;  // If above zero, one more for each stretch of this length that the node moves.
  int limit = 200;    // Alive at once.

  // Where they appear: in a box around the node's pivot, and from there `radius` along their direction.
  Vec2 box{};
  Between radius;
  // They stay behind when the node moves, and take neither its scale nor its rotation.
  bool worldSpace = false;

  // How they move.
  Between life = 1;
  Between direction{0, 360};
  Between speed;
  Vec2 gravity{};
  float drag = 0;  // The speed falls to about a third in 1 / drag seconds.
  Between rotation;
  Between spin;
  Between tumble;  // Turning over, as a scrap of paper does; degrees a second.

  // How they look. The curves run from 0 at birth to 1 at death, and multiply.
  Between size = 20;  // The width.
  Curve sizeOverLife;
  std::vector<Color> colors;  // Each takes one; white if there are none.
  Gradient colorOverLife = Gradient::Fade(0, 0.4f);

  // A tapering streak over the way that each came in its last seconds, and its width as a share of the particle's.
  float trailSeconds = 0;
  float trailWidth = 0.4f;
};

}  // namespace morvane
