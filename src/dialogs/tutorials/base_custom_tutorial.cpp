/*
 * Borrows nodes from the scene for an overlay: Show records where each node hung, moves it onto
 * the overlay and fades in, and HideAndDestroy replays those records before the overlay fades out
 * and is destroyed. Both use one tween handle, so hiding cuts off a fade-in that is still running.
 */
#include "dialogs/tutorials/base_custom_tutorial.h"

#include "engine/task/waits.h"
#include "engine/tween/tweens.h"

namespace morvane::dialogs {
namespace {

constexpr float kFadeSeconds = 0.3f;

}  // namespace

Task<> BaseCustomTutorial::Show(std::vector<Ref<Node>> elements, Action onClick) {
  Node& overlay = GetNode();
  overlay.SetAlpha(0);
  overlay.SetTakesInput(false);
  _onClick = std::move(onClick);
  OnStartShow();
  // The elements find their places on screen first.
  co_await NextFrame();
  for (const Ref<Node>& element : elements) {
    if (!element) continue;
    // Recorded before SetParent, which changes the parent and the index.
    _lifted.push_back({element, element->Position(), element->Parent(), element->SiblingIndex()});
    element->SetParent(overlay, Keep::WorldPlace);
  }
  _sequence = Timeline(this).Append(tween::Fade(overlay, 1, kFadeSeconds).SetEase(Ease::InQuad)).AppendCallback([this] {
    GetNode().SetTakesInput(true);
  });
}

void BaseCustomTutorial::OnClick() {
  // Moved out before it runs, so a second tap finds nothing.
  if (Action action = std::exchange(_onClick, {})) action();
}

void BaseCustomTutorial::HideAndDestroy() {
  // Otherwise the fade-in's callback could turn input back on during the fade-out.
  _sequence.Kill();
  GetNode().SetTakesInput(false);
  _onClick = {};
  for (const Lifted& lifted : _lifted) {
    if (!lifted.element || !lifted.parent) continue;
    lifted.element->SetParent(*lifted.parent, Keep::LocalPlace);
    lifted.element->SetSiblingIndex(lifted.siblingIndex);
    lifted.element->SetPosition(lifted.anchoredPosition);
  }
  _lifted.clear();
  _sequence =
      Timeline(this).Append(tween::Fade(GetNode(), 0, kFadeSeconds).SetEase(Ease::OutQuad)).AppendCallback([this] {
        OnFinishHide();
        GetNode().Destroy();
      });
}

}  // namespace morvane::dialogs
