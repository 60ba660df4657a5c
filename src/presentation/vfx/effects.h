#pragma once

#include <array>

#include "engine/core/geometry.h"
#include "engine/scene/sorting.h"
#include "frame/pools/base_pool.h"

namespace morvane {
class Particles;
}

namespace morvane::presentation {

// A burst of sparks, from a pool, that goes back by itself once it has burst.
class Effects : public frame::BaseObject<Effects> {
 public:
  // One: a ring of golden stars, for a check mark or a filled goal. Two: a puff of sparks where a prize lands.
  enum class TypeEffects { One = 0, Two = 1 };

  // Bursts at `position` (world space), under `parent`, on that layer and order.
  static Effects& Play(TypeEffects type, Node& parent, Vec2 position, SortingType sortingType, int sortingOrder);

 private:
  void OnCreate() override;
  void Clear() override;
  void Burst(TypeEffects type, SortingType sortingType, int sortingOrder);

  std::array<Particles*, 2> effectsParticlesSystems{};
};

}  // namespace morvane::presentation
