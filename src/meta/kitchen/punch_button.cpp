/*
 * Keeps a looping timer on the button while it is enabled, and at each turn decides whether to
 * play one punch. The timer only asks; Check turns it down while input is blocked, a dialog is up
 * or no kitchen is found, then leaves the choice to the virtual IsPunch, which is all the cook
 * button changes.
 */
#include "meta/kitchen/punch_button.h"

#include <cmath>
#include <numbers>

#include "dialogs/host/dialog_controller.h"
#include "engine/tween/tweens.h"
#include "frame/device/hardware_buttons_controller.h"
#include "frame/registry/manager_singletons.h"
#include "frame/screens/scene_controller.h"
#include "frame/storage/prefs.h"
#include "meta/daily/daily_level_view.h"
#include "meta/kitchen/kitchen_controller.h"

namespace morvane::meta {
namespace {

constexpr Vec2 kPunch{0.1f, -0.1f};
constexpr int kVibrato = 10;

}  // namespace

bool PunchStartButton::IsPunch(const KitchenController& kitchen) const {
  // This answer comes first, so it holds with the order still open too, when both buttons punch.
  if (frame::Prefs::Instance().IsActivityTutorialDialog("KitchenVisitorGameScreenButton")) return true;
  return kitchen.DailyLevelView().GetDailyLevelInfo().IsSuccessComplete();
}

bool PunchCookButton::IsPunch(const KitchenController& kitchen) const {
  return !kitchen.DailyLevelView().GetDailyLevelInfo().IsSuccessComplete();
}

void PunchStartButton::OnEnable() {
  _repeatSequence.Kill();
  // The interval precedes the callback, so the first check comes a full interval after enabling.
  _repeatSequence =
      Timeline(this).AppendInterval(kRepeatSeconds).AppendCallback([this] { Check(); }).SetLoops(kForever);
}

void PunchStartButton::OnDisable() {
  _repeatSequence.Kill();
  _punchTween.Kill();
  // A punch cut short would otherwise leave the button at its last squashed scale.
  GetNode().SetScale(1);
}

void PunchStartButton::Check() {
  if (frame::Services().HardwareButtonsController().Block() || dialogs::Host().ActivityDialog()) return;
  const KitchenController* kitchen = frame::Services().SceneController().Controller<KitchenController>();
  if (!kitchen || !IsPunch(*kitchen)) return;
  _punchTween.Kill();
  Node& node = GetNode();
  // A squash that dies away: wider and lower, then the other way, `kVibrato` times in the second.
  _punchTween = tween::Value(this, 0.f, 1.f, kPunchSeconds,
                             [&node](float t) {
                               // At t = 0.05 the sine is 1 and the wave 0.95, a scale of about
                               // (1.095, 0.905); at t = 1 the factor (1 - t) brings it to rest.
                               const float wave = std::sin(t * std::numbers::pi_v<float> * kVibrato) * (1 - t);
                               node.SetScale(Vec2(1) + kPunch * wave);
                             })
                    .SetEase(Ease::InOutQuad)
                    .OnComplete(node, [&node] { node.SetScale(1); });
}

}  // namespace morvane::meta
