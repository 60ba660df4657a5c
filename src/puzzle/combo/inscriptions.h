#pragma once

#include <string_view>

#include "engine/core/color.h"
#include "frame/pools/base_pool.h"

namespace morvane {
class Label;
class Particles;
}  // namespace morvane

namespace morvane::puzzle {

// A word of praise that pops up, wobbles, fades, and then goes back to its pool.
class Inscription : public frame::BaseObject<Inscription> {
 public:
  enum class EffectInscriptionType { Empty, Reinforced };

  struct Setting {
    Color outlineColor;
    EffectInscriptionType effect;
  };

  void Play(std::string_view text, const Setting& setting);

 private:
  void OnCreate() override;

  Ref<Particles> stars;
  Ref<Label> bodyText;
};

// Shows inscriptions at the middle of its node.
class InscriptionsManager : public Component {
 public:
  // `indexPosition` counts from the first praised word of the streak. An epic one has a random text.
  void ShowInscription(bool isEpic, int indexPosition);
};

}  // namespace morvane::puzzle
