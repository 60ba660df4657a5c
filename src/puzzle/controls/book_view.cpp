/*
 * Plays one book animation at a time on a rig and runs the latest caller's action on completion.
 */
#include "puzzle/controls/book_view.h"

#include "engine/rig/rig.h"
#include "engine/scene/node.h"

namespace morvane::puzzle {
namespace {

// In the order of the types.
constexpr const char* kAnimations[] = {"idle",      "idle_empty",  "add_show_when_empty", "add_show",
                                       "duplicate", "idle_static", "idle_empty_static"};

}  // namespace

void BookView::OnCreate() {
  _rig = &GetNode().Add<Rig>("book");
  _rig->Completed.Subscribe(this, [this](std::string_view) { Call(_completeAction); });
}

void BookView::PlayAnimation(AnimationType type, bool loop, Action complete) {
  // Replaces the former action even with an empty one, so the follow-up of an interrupted
  // animation is dropped.
  _completeAction = std::move(complete);
  _rig->Play(kAnimations[static_cast<size_t>(type)], loop ? Rig::Repeat::Loop : Rig::Repeat::Once);
}

}  // namespace morvane::puzzle
