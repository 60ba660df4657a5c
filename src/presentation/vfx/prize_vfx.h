#pragma once

#include <array>

#include "engine/scene/sorting.h"
#include "frame/pools/base_pool.h"
#include "presentation/vfx/vfx_type.h"

namespace morvane {
class Image;
class Particles;
}  // namespace morvane

namespace morvane::presentation {

// The look of one kind of flying prize: its icon and the glitter that trails it.
class EffectVfx : public Component {
 public:
  explicit EffectVfx(VfxType vfxType) : _vfxType(vfxType) {}

  // Draws it on this layer and order, with its kind's own icon unless another is named; a prize whose icon carries
  // words takes the current language's.
  void ReInit(SortingType sortingLayerId, int sortingOrder, const char* iconSprite = nullptr);

 private:
  void OnCreate() override;

  VfxType _vfxType;
  Ref<Image> icon;
  Ref<Particles> targetParticleSystem;
};

// One flying prize icon, from a pool. Only the look of its own kind shows.
class PrizeVfx : public frame::BaseObject<PrizeVfx> {
 public:
  // `iconSprite`, when named, stands in for the kind's own icon on this flight.
  void ReInit(VfxType vfxType, SortingType sortingType, int sortingOrder, const char* iconSprite = nullptr);

 private:
  void OnCreate() override;
  void Clear() override;

  std::array<EffectVfx*, kVfxTypeCount> effects{};
};

}  // namespace morvane::presentation
