/*
 * Plays a cover, work, uncover sequence on timelines. Play activates the node and closes it, then
 * hands the middle step a `done` callback; calling that leads to Open, which uncovers the screen
 * and deactivates the node. The base class owns the order and the timing, and the doors add
 * movement, sound and the hiding of the banner by overriding its hooks.
 */
#include "frame/screens/transition.h"

#include "economy/ads/banner_helper.h"
#include "engine/input/touchable.h"
#include "engine/tween/tweens.h"
#include "presentation/audio/audio_manager.h"

namespace morvane::frame {
namespace {

using presentation::AudioManager;
using presentation::SoundType;

constexpr float kDuration = 0.3f;
// Before and after a movement, so that the sound leads it and the last frame is seen.
constexpr float kBeat = 0.1f;
// Counted from the middle step's `done`, so even work that finishes at once leaves the doors shut
// this long.
constexpr float kClosedSeconds = 0.5f;

}  // namespace

void TransitionScreenBetweenScreensBase::OnCreate() {
  GetNode().Add<Touchable>();
  GetNode().SetActive(false);
}

void TransitionScreenBetweenScreensBase::Play(Action start, MiddleStep middle, Action finish) {
  Call(start);
  StartInit();
  // The movement runs from 0.1 s to 0.4 s, and the callback at 0.5 s leaves one more beat, so the
  // middle step starts only when the screen is fully covered.
  Timeline(this).Insert(kBeat, ShowAnimation(kDuration)).InsertCallback(kDuration + 2 * kBeat, [this, middle, finish] {
    middle(WhileAlive(this, [this, finish] { Open(finish); }));
  });
}

void TransitionScreenBetweenScreensBase::Open(Action finish) {
  // The transition is idle before `finish` runs, which may start the next one.
  Timeline(this).AppendInterval(kClosedSeconds).Append(HideAnimation(kDuration)).AppendCallback([this, finish] {
    FinishInit();
    Call(finish);
  });
}

void TransitionScreenBetweenScreensBase::StartInit() { GetNode().SetActive(true); }

void TransitionScreenBetweenScreensBase::FinishInit() { GetNode().SetActive(false); }

void TransitionScreenDoorsBetweenScreens::OnCreate() {
  Layout();
  TransitionScreenBetweenScreensBase::OnCreate();
}

void TransitionScreenDoorsBetweenScreens::StartInit() {
  TransitionScreenBetweenScreensBase::StartInit();
  // Set afresh on each play from the node's present width, which may have changed since the doors
  // last opened.
  left->SetX(-OpenGap());
  right->SetX(OpenGap());
  AudioManager::Play(SoundType::SfxDoorClose);
  if (economy::BannerHelper* banner = economy::Banner()) banner->HideBanner(false);
}

Tween TransitionScreenDoorsBetweenScreens::ShowAnimation(float duration) { return Slide(0, duration); }

Tween TransitionScreenDoorsBetweenScreens::HideAnimation(float duration) {
  return Timeline(this)
      .AppendCallback([] { AudioManager::Play(SoundType::SfxDoorOpen); })
      .AppendInterval(kBeat)
      .Append(Slide(OpenGap(), duration));
}

// `gap` is how far each door stands from its shut position, in opposite directions. On a node 800
// wide OpenGap is 400, so opening moves left to -400 and right to 400, and a gap of 0 shuts them.
// Join runs both moves together.
Tween TransitionScreenDoorsBetweenScreens::Slide(float gap, float duration) {
  return Timeline(this).Append(tween::MoveX(left, -gap, duration)).Join(tween::MoveX(right, gap, duration));
}

float TransitionScreenDoorsBetweenScreens::OpenGap() const { return GetNode().Width() / 2; }

}  // namespace morvane::frame
