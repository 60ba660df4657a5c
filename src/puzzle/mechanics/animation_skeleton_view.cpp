/*
 * Puts a rig on the component's own node and passes its events to the callbacks of the latest
 * PlayAnimation. The other methods use the rig unchecked, so OnCreate must have run before them.
 * Size and place derive from the two public defaults.
 */
#include "puzzle/mechanics/animation_skeleton_view.h"

#include "engine/rig/rig.h"
#include "engine/scene/node.h"
#include "engine/tween/tweens.h"

namespace morvane::puzzle {

void AnimationSkeletonView::OnCreate() {
  _rig = &GetNode().Add<Rig>(_rigName);
  GetNode().SetSize(_rig->NativeSize());
  // The handlers read the members when an event comes, so PlayAnimation can swap callbacks without
  // subscribing again.
  _rig->Completed.Subscribe(this, [this](std::string_view) { Call(_completeAnimation); });
  _rig->ClipEvent.Subscribe(this, [this](std::string_view name) { Call(_eventCallback, name); });
}

void AnimationSkeletonView::SetMechanicSpecialState(float percent) {
  // Reckoned from the defaults and not from the present scale, so repeated calls do not add up.
  GetNode().SetScale(scaleDefault * percent);
  GetNode().SetPosition(anchoredPositionDefault * percent);
}

void AnimationSkeletonView::ChangeSkin(std::string_view skin) { _rig->SetSkin(skin); }

void AnimationSkeletonView::PlayAnimation(std::string_view key, bool loop, Action complete,
                                          EventCallback eventCallback) {
  // Set before Play, so that an event raised while the clip starts already finds the new
  // callbacks.
  _completeAnimation = std::move(complete);
  _eventCallback = std::move(eventCallback);
  _rig->Play(key, loop ? Rig::Repeat::Loop : Rig::Repeat::Once);
}

float AnimationSkeletonView::Duration(std::string_view key) const {
  return _rig->HasClip(key) ? _rig->ClipLength(key) : 0;
}

Tween AnimationSkeletonView::ToDefaultAnimation(float duration) {
  // Both tweens run together and end where SetMechanicSpecialState(1) would put the node.
  return Timeline(this)
      .Append(tween::Move(this, anchoredPositionDefault, duration).SetEase(Ease::InOutQuad))
      .Join(tween::Scale(this, scaleDefault, duration).SetEase(Ease::InOutQuad));
}

}  // namespace morvane::puzzle
