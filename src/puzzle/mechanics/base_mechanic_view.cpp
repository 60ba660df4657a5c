/*
 * Builds the children that the look names and passes calls on to them; a part without a name stays
 * null, which the setters test. Clear readies the view's own node for another use.
 */
#include "puzzle/mechanics/base_mechanic_view.h"

#include "engine/gfx/image.h"
#include "puzzle/mechanics/animation_skeleton_view.h"

namespace morvane::puzzle {

void BaseMechanicView::OnCreate() {
  GetNode().SetPlacement(Placement::Filling());
  if (!_look.icon.empty()) {
    // Centred anchors: a share of 0.55 gives 0.225 to 0.775 on both axes.
    const Placement middle{.anchorMin = Vec2(0.5f - _look.iconShare / 2),
                           .anchorMax = Vec2(0.5f + _look.iconShare / 2)};
    iconImage = &GetNode().AddChild<Image>("Icon", middle, _look.icon, Image::Mode::Fit);
  }
  if (!_look.rig.empty()) {
    animationSkeletonView = &GetNode().AddChild<puzzle::AnimationSkeletonView>("Rig", {}, _look.rig);
    // The defaults must be in place before SetMechanicSpecialState, which multiplies them.
    animationSkeletonView->scaleDefault = Vec2(_look.rigScale);
    animationSkeletonView->anchoredPositionDefault = _look.rigPosition;
    animationSkeletonView->SetMechanicSpecialState(1);
  }
}

void BaseMechanicView::SetMechanicSpecialState(float percent) {
  if (animationSkeletonView) animationSkeletonView->SetMechanicSpecialState(percent);
}

void BaseMechanicView::ChangeSkin(std::string_view skin) {
  if (animationSkeletonView) animationSkeletonView->ChangeSkin(skin);
}

void BaseMechanicView::ChangeIcon(Sprite sprite) {
  if (iconImage) iconImage->SetSprite(std::move(sprite));
}

void BaseMechanicView::Clear() {
  Node& node = GetNode();
  // Comes first, or a tween still running could overwrite the values set below. Only this node is
  // reset here, not the icon's sprite or the rig's skin.
  tween::KillAll(node);
  node.SetPlacement(Placement::Filling());
  node.SetAlpha(1);
  node.SetScale(1);
  node.SetRotation(0);
}

}  // namespace morvane::puzzle
