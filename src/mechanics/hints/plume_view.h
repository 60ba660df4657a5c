#pragma once

#include "frame/pools/base_pool.h"

namespace morvane {
class Particles;
}

namespace morvane::mechanics {

// The glowing plume that carries a hint from its button to a cell, with sparkles in its wake.
class PlumeView : public frame::BaseObject<PlumeView> {
 public:
  // After it lands, for its sparkles to fade.
  static constexpr float kLingerSeconds = 0.5f;

  void Play();
  // It has reached its cell: the head bursts and the trail dies out.
  void Land();

 private:
  void OnCreate() override;
  void Clear() override;

  Particles* sparkles = nullptr;
  Node* head = nullptr;
};

}  // namespace morvane::mechanics
