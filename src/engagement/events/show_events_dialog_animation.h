#pragma once

#include <array>
#include <string>

#include "engine/core/geometry.h"
#include "engine/scene/node.h"
#include "engine/tween/tween.h"

namespace morvane {
class Rig;
}

namespace morvane::engagement {

// An event's own way into its start window: its rig plays an opening over the dimmed screen, and the window's panel
// grows out of the spot where the opening ends and moves to the middle. Each belongs to one event; an event without
// one opens plainly.
class ShowEventsDialogAnimation : public Component {
 public:
  // The clips of `rig`, in this order.
  enum class Clip { Idle, Opening, AfterOpening };

  // Plays it, with the panel and the dimmer of the window that it opens; `finishShow` runs as the panel comes to rest.
  void Play(Action finishShow, Node& panel, Node& background);
  // Stops it where it is, hidden, and gives the panel back its own place and size.
  void Stop();
  void SetVisible(bool isVisible);

  // Set by the layout.
  std::string eventId;
  std::array<std::string, 3> animations;
  // Where the panel starts, from its place at rest.
  Vec2 anchoredPanel{};
  Ref<Rig> rig;

 private:
  const std::string& ClipName(Clip clip) const { return animations[static_cast<size_t>(clip)]; }

  Tween _sequence;
  Ref<Node> _panel;
  Vec2 _panelRest{};
};

}  // namespace morvane::engagement
