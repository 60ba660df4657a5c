/*
 * Makes a fixed set of balloons once and keeps them rising in an endless loop between Play and
 * Stop. Play starts them one after another through Launch, and the end of a rise calls Launch
 * again for the same balloon. Nothing is created or destroyed per trip; the nodes in _balloons are
 * reused.
 */
#include "dialogs/gifts/balls_view.h"

#include <array>

#include "engine/tween/tweens.h"
#include "engine/util/random.h"
#include "ui/box.h"

namespace morvane::dialogs {
namespace {

constexpr std::array<const char*, 4> kColours{"red", "blue", "yellow", "green"};
constexpr int kBalloons = 8;
constexpr float kRiseSeconds = 5.5f;
constexpr float kSpreadSeconds = 0.6f;
constexpr float kSwayUnits = 26;
constexpr float kSwaySeconds = 1.3f;
constexpr Vec2 kBalloonSize{72, 160};

}  // namespace

void BallsView::OnCreate() {
  ui::Box box(this);
  for (int index = 0; index < kBalloons; ++index) {
    const std::string sprite = fmt::format("gifts/balloon_{}", kColours[index % kColours.size()]);
    // The colour index wraps, so eight balloons over four colours give two of each.
    _balloons.push_back(box.Image({.name = "Balloon", .sprite = sprite, .size = kBalloonSize}).GetNode());
  }
  GetNode().SetTakesInput(false);
  GetNode().SetActive(false);
}

void BallsView::Play() {
  GetNode().SetActive(true);
  // Starts are 0.6 seconds apart, from 0 to 4.2 for the last balloon. Later trips take no delay,
  // and since a rise has a fixed length the spacing stays.
  for (size_t index = 0; index < _balloons.size(); ++index) Launch(*_balloons[index], index * kSpreadSeconds);
}

// Each one comes up from below the window at a place of its own, sways, and goes round again.
void BallsView::Launch(Node& balloon, float delay) {
  // The sway loops have no end of their own, so without this a new pair would pile up on the old
  // one at each trip.
  tween::KillAll(balloon);
  Random& random = Random::Shared();
  const float height = GetNode().Height();
  const float x = random.Range(-0.45f, 0.45f) * GetNode().Width();
  balloon.SetPosition({x, -height / 2 - kBalloonSize.y});
  balloon.SetScale(random.Range(0.8f, 1.1f));
  // The tilt below is relative, so a lean left from the last trip would otherwise add up.
  balloon.SetRotation(0);
  tween::RotateBy(balloon, random.Chance(0.5f) ? 6 : -6, kSwaySeconds).SetLoops(kForever, LoopType::Yoyo);
  tween::MoveX(balloon, x + kSwayUnits, kSwaySeconds).SetEase(Ease::InOutSine).SetLoops(kForever, LoopType::Yoyo);
  tween::MoveY(balloon, height / 2 + kBalloonSize.y, kRiseSeconds)
      .SetEase(Ease::Linear)
      .SetDelay(delay)
      .OnComplete(this, [this, &balloon] { Launch(balloon, 0); });
}

void BallsView::Stop() {
  for (const Ref<Node>& balloon : _balloons) tween::KillAll(*balloon);
  GetNode().SetActive(false);
}

}  // namespace morvane::dialogs
