/*
 * Plays the pepper shaker's three shakes over the pizza and the hands that carry the plate, each
 * as one timeline of moves and callbacks. The shaker's active node doubles as its busy flag: Play
 * turns it on, and Finish, the timeline's last callback, turns it off. The hands work on a plate
 * node they only refer to, so it has to outlive them.
 */
#include "mechanics/pizza/pepper_view.h"

#include "engine/particles/particles.h"
#include "engine/tween/tweens.h"
#include "engine/util/random.h"
#include "presentation/audio/audio_manager.h"

namespace morvane::mechanics {
namespace {

using presentation::AudioManager;
using presentation::SoundType;

constexpr float kTilt = 20;
constexpr float kFirstTilt = 0.05f;
constexpr float kTiltSeconds = 0.1f;
constexpr float kBetweenShakes = 0.3f;
constexpr int kShakes = 3;
constexpr float kStraighten = 0.5f;

}  // namespace

void PepperView::OnCreate() {
  Layout();
  GetNode().SetActive(false);
}

void PepperView::Play(std::function<void(TypeSpice)> spice) {
  if (IsPlaying()) return;
  Node& node = GetNode();
  node.SetActive(true);
  node.SetPosition(defaultPosition);
  // Drawn once per Play, so the three shakes drop the same kind.
  const auto type = static_cast<TypeSpice>(Random::Shared().Range(0, kSpiceTypes));
  Particles* particles = particleSystems[static_cast<size_t>(type)];
  const auto shake = [particles, type, spice] {
    particles->Play();
    if (spice) spice(type);
  };

  Timeline timeline(this);
  // With a duration of 0.35 the shaker arrives at 0.35 s, tilts back until 0.4 and forward until
  // 0.5, when the first spice falls.
  timeline.Append(tween::Move(this, showPosition, duration))
      .AppendCallback([] { AudioManager::Play(SoundType::SfxSalt); })
      .Append(tween::Rotate(pepperImage, -kTilt, kFirstTilt))
      .Append(tween::Rotate(pepperImage, kTilt, kTiltSeconds).SetEase(Ease::InQuart))
      .AppendCallback(shake);
  for (int i = 1; i < kShakes; ++i) {
    // Later shakes are placed by absolute time, 0.3 s apart: with a duration of 0.35 they start at
    // 0.65 and 0.95, and their spice falls at 0.85 and 1.15.
    const float at = duration + kBetweenShakes * static_cast<float>(i);
    timeline.Insert(at, tween::Rotate(pepperImage, -kTilt, kTiltSeconds))
        .Insert(at + kTiltSeconds, tween::Rotate(pepperImage, kTilt, kTiltSeconds).SetEase(Ease::InQuart))
        .InsertCallback(at + 2 * kTiltSeconds, shake);
  }
  const float end = duration + kBetweenShakes * kShakes;
  // The shaker starts to leave 0.3 s into the 0.5 s of straightening, so the two overlap.
  timeline.Insert(end, tween::Rotate(pepperImage, 0, kStraighten))
      .Insert(end + kBetweenShakes, tween::Move(this, finishPosition, duration))
      .AppendCallback([this] { Finish(); });
  _sequence = timeline;
}

void PepperView::Finish() {
  GetNode().SetPosition(defaultPosition);
  for (Particles* particles : particleSystems) particles->Stop();
  GetNode().SetActive(false);
}

void Hands::OnCreate() {
  Layout();
  SetHandsActive(false);
}

void Hands::SetHandsActive(bool active) { handsNode->SetActive(active); }

void Hands::MakePizzaDuration(Action middle) {
  // A sequence still running would move the same hands and plate, so it goes before the new one is
  // built.
  _sequence.Kill();
  SetHandsActive(true);
  AudioManager::Play(SoundType::SfxDishIn);
  _plate.SetActive(true);
  // Both start heights are set outright, since an earlier sequence may have been stopped halfway.
  _plate.SetY(pizzaPositionHideY);
  handsNode->SetY(handsPositionHideY);
  _sequence = Timeline(this)
                  .Append(tween::MoveY(handsNode, handsPositionShowY, duration))
                  .Join(tween::MoveY(_plate, pizzaPositionShowY, duration))
                  .AppendCallback(std::move(middle))
                  .Append(tween::MoveY(handsNode, handsPositionHideY, duration).SetEase(Ease::InQuad))
                  .AppendCallback([this] { SetHandsActive(false); });
}

// Puts the plate in place at once, without hands, sound or callback.
void Hands::MakePizzaMoment() {
  _plate.SetY(pizzaPositionShowY);
  _plate.SetActive(true);
}

void Hands::PickUpPizza(Action finish) {
  _sequence.Kill();
  SetHandsActive(true);
  AudioManager::Play(SoundType::SfxDishOut);
  handsNode->SetY(handsPositionHideY);
  _sequence = Timeline(this)
                  .Append(tween::MoveY(handsNode, handsPositionShowY, duration))
                  .Append(tween::MoveY(handsNode, handsPositionHideY, duration).SetEase(Ease::InQuad))
                  .Join(tween::MoveY(_plate, pizzaPositionHideY, duration).SetEase(Ease::InQuad))
                  .AppendCallback([this, finish = std::move(finish)] {
                    SetHandsActive(false);
                    if (finish) finish();
                  });
}

// Sets the hidden state by hand, as a killed sequence may have left the hands and the plate at any
// height.
void Hands::Clear() {
  _sequence.Kill();
  SetHandsActive(false);
  handsNode->SetY(handsPositionHideY);
  _plate.SetY(pizzaPositionHideY);
}

}  // namespace morvane::mechanics
