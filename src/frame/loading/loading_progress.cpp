/*
 * Shows a ring of toppings that pop up in turn while something loads. Starting fades the ring in
 * and sets off PopElement, which schedules itself again until FadeOut kills the chain. Stopping
 * waits, fades out, hides the node and then calls `finish`. The three stored tweens let a new
 * start cancel whatever is still running.
 */
#include "frame/loading/loading_progress.h"

#include "engine/gfx/image.h"
#include "engine/tween/tweens.h"
#include "engine/util/random.h"

namespace morvane::frame {
namespace {

constexpr std::array kToppings{"waiting/tomato", "waiting/cheese",   "waiting/olive",
                               "waiting/pepper", "waiting/mushroom", "waiting/pizza"};
constexpr int kElementCount = 8;
// As shares of the node's size.
constexpr float kRingRadius = 0.37f;
constexpr float kElementSize = 0.26f;

constexpr float kFadeSeconds = 0.3f;
constexpr float kStopDelay = 1;
constexpr float kPopInterval = 0.075f;
constexpr float kPopScale = 1.5f;

}  // namespace

void LoadingProgress::OnCreate() {
  for (int index = 0; index < kElementCount; ++index) {
    // The first element sits at 90 degrees and each next one 45 degrees less. The boxes are
    // anchors, so the ring scales with its node.
    const Rect box =
        Rect::Around(0.5f + Direction(90 - 360.f * index / kElementCount) * kRingRadius, Vec2(kElementSize));
    imagesElements.push_back(GetNode().AddChild<Image>("Topping", {.anchorMin = box.min, .anchorMax = box.max}));
  }
  GetNode().SetActive(false);
}

void LoadingProgress::StartLoadingProgress() {
  _activity = true;
  // A stop that is still waiting is cancelled too, so it can't hide the ring that was just
  // started.
  for (const Tween& running : {_stop, _fade, _nextPop}) running.Kill();
  GetNode().SetAlpha(0);
  GetNode().SetActive(true);
  _fade = tween::Fade(this, 1, kFadeSeconds);
  PopElement();
}

// An element has faded out 6 × 0.075 = 0.45 s after its pop, and its next turn comes after 8 ×
// 0.075 = 0.6 s, so the timelines of one element don't overlap. Changing the count or the interval
// factors must keep that order.
void LoadingProgress::PopElement() {
  Image& element = *imagesElements[_currentIndex++ % imagesElements.size()];
  element.SetSprite(Random::Shared().Pick(kToppings));
  element.GetNode().SetScale(kPopScale);
  element.GetNode().SetAlpha(0);
  Timeline(element)
      .Insert(0, tween::Fade(element, 1, kPopInterval / 3))
      .Insert(kPopInterval / 6, tween::Scale(element, 1, kPopInterval * 2 / 3))
      .Insert(5 * kPopInterval, tween::Fade(element, 0, kPopInterval));
  _nextPop = tween::After(this, kPopInterval, [this] { PopElement(); });
}

void LoadingProgress::StopLoadingProgress(Action finish, bool moment) {
  // When the ring is not active, or already fading out, `finish` is not called.
  if (!_activity) return;
  // A second stop during the wait replaces the first, its delay and its `finish` included.
  _stop.Kill();
  _stop = tween::After(this, moment ? 0 : kStopDelay, [this, finish] { FadeOut(finish); });
}

void LoadingProgress::FadeOut(const Action& finish) {
  // Cleared as the fade begins, not at its end, so a further stop can't restart the fade.
  _activity = false;
  _currentIndex = 0;
  _nextPop.Kill();
  _fade.Kill();
  _fade = tween::Fade(this, 0, kFadeSeconds).OnComplete(this, [this, finish] {
    // Hidden before the call, so that a `finish` which starts the ring again doesn't have it
    // hidden afterwards.
    GetNode().SetActive(false);
    Call(finish);
  });
}

}  // namespace morvane::frame
