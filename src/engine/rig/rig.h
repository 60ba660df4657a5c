#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/event.h"
#include "engine/gfx/sprite.h"
#include "engine/scene/graphic.h"

namespace morvane {

// Plays a skeleton from assets/rigs, scaled to fit its node's rectangle. An unknown rig, clip, skin or part is a logged
// error. Handlers may play another clip, swap the rig or destroy the node. A skeleton that names a part to blink
// shuts it for a moment every 2 to 6 seconds, at random and now and then twice, whatever clip plays.
class Rig : public Graphic {
 public:
  enum class Repeat { Once, Loop };

  explicit Rig(std::string_view name = {});
  ~Rig() override;

  // Swaps the skeleton and stops all clips.
  void SetRig(std::string_view name);
  const std::string& RigName() const;
  // The size that the rig was drawn for.
  Vec2 NativeSize() const;
  // An empty name takes the skin off.
  void SetSkin(std::string_view skin);
  // Empty without a skin.
  std::string_view SkinName() const;
  // Gives one part another picture, over the skin's.
  void SetPartSprite(std::string_view part, Sprite sprite);
  Vec2 PartWorldPosition(std::string_view part) const;

  // Replaces whatever plays or is queued. A clip played once holds its last pose.
  void Play(std::string_view clip, Repeat repeat = Repeat::Once);
  void Loop(std::string_view clip) { Play(clip, Repeat::Loop); }
  // Plays after the clips before it; a looping one gives way at the end of its round.
  void Queue(std::string_view clip, Repeat repeat = Repeat::Once);
  // Back to the rest pose.
  void Clear();

  // Empty when none was started.
  std::string_view CurrentClip() const;
  bool HasClip(std::string_view clip) const;
  float ClipLength(std::string_view clip) const;
  void SetTimeScale(float scale);

  // With the clip's name, at its end and at the end of every loop.
  Event<std::string_view> Completed;
  // With the name of an event in the clip.
  Event<std::string_view> ClipEvent;

  void Draw(DrawList& list, const Rect& rect) override;

 private:
  void Update() override;
  // Plays on, at most to the end of the current round, and returns the time that is left over.
  float Advance(float seconds);

  struct State;
  std::unique_ptr<State> _state;
};

}  // namespace morvane
