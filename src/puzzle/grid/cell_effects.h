#pragma once

#include "engine/particles/particles.h"
#include "frame/pools/base_pool.h"

namespace morvane::puzzle {

// A burst that is drawn for a cell of full size. Take one from its shared pool, place it, play it, and hand it back.
template <class T>
class CellEffect : public frame::BaseObject<T> {
 public:
  void SetParentAndDefaultPosition(Node& parent, float scale) {
    Node& node = this->GetNode();
    node.SetParent(parent, Keep::LocalPlace);
    node.SetPosition({});
    node.SetScale(scale);
  }

  void Play() { _particles->Play(); }

 protected:
  void Layout(ParticleSettings settings) {
    _particles = &this->GetNode().template Add<Particles>(std::move(settings));
    this->GetNode().SetSorting(SortingType::ParticleSystem);
  }

 private:
  Ref<Particles> _particles;
};

// Stars around a letter of a found word, gone within 0.4 s.
class SuccessEffectParticleSystem : public CellEffect<SuccessEffectParticleSystem> {
  void OnCreate() override;
};

// Sparkles where a hint opens a letter, gone within 0.7 s.
class ActivateParticleSystem : public CellEffect<ActivateParticleSystem> {
  void OnCreate() override;
};

}  // namespace morvane::puzzle
