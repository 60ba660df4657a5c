/*
 * Plays a one-off burst of particles whose node destroys itself; the two kinds differ in number,
 * speed, size and longest life.
 */
#include "meta/kitchen/firework.h"

#include "engine/particles/particles.h"
#include "engine/tween/tween.h"
#include "ui/theme.h"

namespace morvane::meta {
namespace {

ParticleSettings Burst(FireworkKind kind) {
  const bool large = kind == FireworkKind::Large;
  return {.sprite = "ui/sparkle",
          .duration = 0.4f,
          .burst = large ? 42 : 22,
          .radius = {4, 16},
          .life = {0.7f, large ? 1.5f : 1.1f},
          .speed = {large ? 260.f : 170.f, large ? 520.f : 340.f},
          .gravity = {0, -420},
          .drag = 2.2f,
          .spin = {-240, 240},
          .tumble = {-300, 300},
          .size = {large ? 18.f : 14.f, large ? 40.f : 30.f},
          .colors = {ui::Cheese.light, ui::Tomato.light, ui::Basil.light, ui::Sky.light, ui::Cream.light},
          .colorOverLife = Gradient::Fade(0.05f, 0.45f)};
}

}  // namespace

void PlayFirework(Node& parent, Vec2 anchoredPosition, FireworkKind kind) {
  Particles& burst = parent.AddChild<Particles>("Firework", {.position = anchoredPosition}, Burst(kind));
  burst.Play();
  Node& node = burst.GetNode();
  // A spark born as the burst ends may still live its longest life, so the node stays for both:
  // 0.4 + 1.5 = 1.9 seconds when large, 1.5 when small. The wait ignores the time scale.
  const float seconds = burst.Duration() + burst.Settings().life.max;
  tween::After(node, seconds, [&node] { node.Destroy(); }).SetUnscaled();
}

}  // namespace morvane::meta
