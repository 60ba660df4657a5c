#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/action.h"
#include "engine/core/geometry.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace morvane {
class Rig;
}

namespace morvane::puzzle {

// The moving picture of something that sits on a cell. Its node has the rig's own size, and is scaled with the cell.
class AnimationSkeletonView : public Component {
 public:
  using EventCallback = std::function<void(std::string_view name)>;

  explicit AnimationSkeletonView(std::string rig) : _rigName(std::move(rig)) {}

  // `percent` is the cell's size as a fraction of the full size.
  void SetMechanicSpecialState(float percent);
  void ChangeSkin(std::string_view skin);

  // Replaces the clip and both callbacks. `complete` runs at the end, or at the end of every loop.
  void PlayAnimation(std::string_view key, bool loop, Action complete = {}, EventCallback eventCallback = {});
  // 0 for a clip that the rig does not have.
  float Duration(std::string_view key) const;

  // Back to the size and place that it has on a cell of full size.
  Tween ToDefaultAnimation(float duration);

  Rig& SkeletonGraphic() const { return *_rig; }

  Vec2 scaleDefault{1};
  Vec2 anchoredPositionDefault{};

 private:
  void OnCreate() override;

  std::string _rigName;
  Ref<Rig> _rig;
  Action _completeAnimation;
  EventCallback _eventCallback;
};

}  // namespace morvane::puzzle
