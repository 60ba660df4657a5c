/*
 * Shows short particle bursts from pooled objects, each of which carries both kinds of burst as
 * hidden children. Playing takes an object from the pool, places it, switches on the child for the
 * requested type and sets a timer that hides it and gives the object back. A caller should not
 * hold on to the returned reference past that moment.
 */
#include "presentation/vfx/effects.h"

#include "engine/particles/particles.h"
#include "engine/tween/tween.h"
#include "frame/pools/pool_manager.h"

namespace morvane::presentation {
namespace {

// Each burst is over, particles and all, by the end of its round.
ParticleSettings StarRing() {
  // The longest life, 0.75 s, ends before the 0.8 s round does.
  return {.sprite = "ui/star",
          .duration = 0.8f,
          .burst = 12,
          .life = {0.45f, 0.75f},
          .speed = {160, 300},
          .drag = 3.5f,
          .spin = {-200, 200},
          .size = {16, 30},
          .sizeOverLife = {{{0, 0.6f, 0, 2}, {0.3f, 1, 0, 0}, {1, 0.2f, -1, 0}}},
          .colors = {Color::Hex(0xFFDB5E), Color::Hex(0xFFF6C8), Color::Hex(0xF7A81B)},
          .colorOverLife = Gradient::Fade(0, 0.4f)};
}

ParticleSettings LandingPuff() {
  return {.sprite = "ui/sparkle",
          .duration = 0.6f,
          .burst = 9,
          .life = {0.25f, 0.5f},
          .speed = {90, 220},
          .drag = 4,
          .spin = {-180, 180},
          .size = {12, 26},
          .colors = {Color::Hex(0xFFFDF5), Color::Hex(0xFFE98A)},
          .colorOverLife = Gradient::Fade(0, 0.5f)};
}

}  // namespace

void Effects::OnCreate() {
  GetNode().SetTakesInput(false);
  // The order follows the values of TypeEffects, which Burst uses as the index.
  effectsParticlesSystems = {&GetNode().AddChild<Particles>("One", {}, StarRing()),
                             &GetNode().AddChild<Particles>("Two", {}, LandingPuff())};
  for (Particles* particles : effectsParticlesSystems) particles->GetNode().SetActive(false);
}

Effects& Effects::Play(TypeEffects type, Node& parent, Vec2 position, SortingType sortingType, int sortingOrder) {
  Effects& effects = frame::SharedPool<Effects>().Pop(parent);
  // Set after the pool has attached the object to its parent, so that the world position holds
  // under that parent.
  effects.GetNode().SetWorldPosition(position);
  effects.Burst(type, sortingType, sortingOrder);
  return effects;
}

void Effects::Burst(TypeEffects type, SortingType sortingType, int sortingOrder) {
  Particles& particles = *effectsParticlesSystems[static_cast<int>(type)];
  GetNode().SetSorting(sortingType, sortingOrder);
  particles.GetNode().SetActive(true);
  particles.Play();
  tween::After(this, particles.Duration(), [this, &particles] {
    particles.GetNode().SetActive(false);
    ReturnInPool();
  }).SetUnscaled();
}

void Effects::Clear() {
  // Without this, an old timer could hide and return an object that is already in use again. Both
  // children are hidden, as it is not recorded which one played.
  tween::KillAll(this);
  for (Particles* particles : effectsParticlesSystems) particles->GetNode().SetActive(false);
}

}  // namespace morvane::presentation
