#pragma once

#include <string>
#include <string_view>

#include "engine/gfx/sprite.h"
#include "frame/pools/base_pool.h"

namespace morvane {
class Image;
}

namespace morvane::puzzle {

class AnimationSkeletonView;

// What a mechanic puts on a cell: an icon, a rig or both. Its node fills the cell.
class BaseMechanicView : public frame::BaseObject<BaseMechanicView> {
 public:
  // On a cell of full size, whose visible tile is 85 units wide.
  struct Look {
    // Without a name there is no icon, or no rig.
    std::string icon;
    std::string rig;
    // The part of the cell that the icon takes.
    float iconShare = 0.55f;
    float rigScale = 1;
    Vec2 rigPosition{};
  };

  explicit BaseMechanicView(Look look) : _look(std::move(look)) {}

  // Each of these does nothing when the view lacks the part that it concerns.
  void SetMechanicSpecialState(float percent);
  void ChangeSkin(std::string_view skin);
  void ChangeIcon(Sprite sprite);

  // Null without a rig.
  puzzle::AnimationSkeletonView* AnimationSkeletonView() const { return animationSkeletonView; }

 protected:
  void OnCreate() override;
  void Clear() override;

 private:
  Look _look;
  Ref<Image> iconImage;
  Ref<puzzle::AnimationSkeletonView> animationSkeletonView;
};

}  // namespace morvane::puzzle
