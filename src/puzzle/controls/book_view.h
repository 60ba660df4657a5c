#pragma once

#include "engine/core/action.h"
#include "engine/scene/component.h"

namespace morvane {
class Rig;
}

namespace morvane::puzzle {

// The little book that opens for each bonus word.
class BookView : public Component {
 public:
  enum class AnimationType { Idle, IdleEmpty, AddShowWhenEmpty, AddShow, Duplicate, IdleStatic, IdleEmptyStatic };

  void PlayAnimation(AnimationType type, bool loop, Action complete = {});

 private:
  void OnCreate() override;

  Ref<Rig> _rig;
  Action _completeAction;
};

}  // namespace morvane::puzzle
