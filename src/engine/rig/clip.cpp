/*
 * Works out keyframed values at a given time and lays them over the poses of a skeleton's parts.
 * Most channels add to or multiply what is there, so Apply needs poses freshly set to rest;
 * applying it twice would double the movement.
 */
#include "engine/rig/clip.h"

namespace morvane {
namespace {

using Keys = std::vector<Clip::Key>;

float ValueAt(const Keys& keys, float time) {
  // Finds the first key later than the time. The key before it is at or before the time, so the
  // division below is never by zero, even when two keys share a time.
  const auto next = std::ranges::upper_bound(keys, time, {}, &Clip::Key::time);
  if (next == keys.begin()) return next->value;
  const Clip::Key& last = *(next - 1);
  if (next == keys.end()) return last.value;
  return std::lerp(last.value, next->value, Evaluate(next->ease, (time - last.time) / (next->time - last.time)));
}

const Sprite* SpriteAt(const Keys& keys, float time) {
  // The result points into the clip's own keys, so the clip must outlive the pose.
  const auto next = std::ranges::upper_bound(keys, time, {}, &Clip::Key::time);
  return next == keys.begin() ? nullptr : &(next - 1)->sprite;
}

}  // namespace

void Clip::Apply(float time, std::span<PartPose> poses) const {
  for (const Track& track : tracks) {
    PartPose& pose = poses[track.part];
    const float value = ValueAt(track.keys, time);
    switch (track.channel) {
      case Channel::X: pose.position.x += value; break;
      case Channel::Y: pose.position.y += value; break;
      case Channel::Rotation: pose.rotation += value; break;
      case Channel::Scale: pose.scale *= value; break;
      case Channel::ScaleX: pose.scale.x *= value; break;
      case Channel::ScaleY: pose.scale.y *= value; break;
      // Unlike the others this replaces the value, so the rest pose's alpha is lost.
      case Channel::Alpha: pose.alpha = std::clamp(value, 0.f, 1.f); break;
      case Channel::Sprite: pose.sprite = SpriteAt(track.keys, time); break;
    }
  }
}

}  // namespace morvane
