#pragma once

#include <vector>

#include "engine/core/color.h"
#include "engine/core/gradient.h"
#include "engine/scene/sorting.h"
#include "frame/pools/base_pool.h"

namespace morvane {
class Particles;
}

namespace morvane::presentation {

// A coloured trail of sparks, from a pool, for something that flies across the screen: move its node along with it.
class PlumeView : public frame::BaseObject<PlumeView> {
 public:
  // The trails' colours: the first is the plain one, the others take turns in a queue of flying things.
  struct PlumeSetting {
    enum class PlumeType { Default = 0, Queue = 1 };

    std::vector<Color> colors;
    std::vector<Gradient> gradients;

    static const PlumeSetting& Shared();
  };
  using PlumeType = PlumeSetting::PlumeType;

  void Play(PlumeType plumeType);
  void ReInitLayout(SortingType sortingType, int sortingOrder);

  Node& RectTransform() const { return GetNode(); }
  morvane::Particles& ParticleSystem() const { return *particleSystem; }

 protected:
  void OnCreate() override;
  // Stops the sparks and goes back to its own layer.
  void Clear() override;

 private:
  Ref<Particles> particleSystem;
};

}  // namespace morvane::presentation
