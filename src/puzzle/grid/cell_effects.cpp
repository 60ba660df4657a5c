/*
 * Gives each cell effect its particles and their settings in OnCreate, through Layout; Play relies
 * on them being there.
 */
#include "puzzle/grid/cell_effects.h"

#include "ui/theme.h"

namespace morvane::puzzle {

void SuccessEffectParticleSystem::OnCreate() {
  // The longest life, 0.38 s, is what keeps the burst within the 0.4 s that the header names.
  Layout({.sprite = "ui/star",
          .burst = 7,
          .radius = {38, 48},
          .life = {0.28f, 0.38f},
          .speed = {160, 320},
          .drag = 5,
          .rotation = {0, 360},
          .spin = {-300, 300},
          .size = {16, 30}});
}

void ActivateParticleSystem::OnCreate() {
  Layout({.sprite = "ui/sparkle",
          .burst = 16,
          .radius = {20, 45},
          .life = {0.4f, 0.7f},
          .speed = {120, 340},
          .drag = 4,
          .spin = {-180, 180},
          .size = {24, 50},
          .colors = {ui::Cheese.light, ui::Cheese.dark, kWhite}});
}

}  // namespace morvane::puzzle
