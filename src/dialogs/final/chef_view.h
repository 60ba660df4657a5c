#pragma once

#include "engine/scene/component.h"

namespace morvane {
class Rig;
}

namespace morvane::dialogs {

// The chef of the windows, a rig of his own parts. Only the two idles loop. While his sound is on, his claps are heard
// and his clapping goes on.
class ChefView : public Component {
 public:
  enum class ChefType { ActionPizza, Clapping, Idle, IdleAds, Like, LikeIdle };

  explicit ChefView(Ref<Rig> rig) : _rig(std::move(rig)) {}

  void PlayAnimation(ChefType type);
  void SetStateSound(bool isActivitySound) { _isActivitySound = isActivitySound; }

 private:
  void OnCreate() override;
  void OnCompleted(std::string_view clip);

  Ref<Rig> _rig;
  bool _isActivitySound = false;
};

}  // namespace morvane::dialogs
