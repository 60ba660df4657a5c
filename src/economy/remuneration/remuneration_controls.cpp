/*
 * Runs the controls around a gift box: the tap area that opens it, the buttons that pop, the chain
 * over a locked prize, and the two ways to pay for the locked part. Both ways of paying end in the
 * manager's OnClickGetPaymentButton, which carries on from there. Running tweens and the network
 * task are kept in members and stopped before a new one starts, so that two do not drive the same
 * node. Each ReInit resets what an earlier box left behind.
 */
#include "economy/remuneration/remuneration_controls.h"

#include <algorithm>

#include "economy/boxes/apply_values_helper.h"
#include "economy/boxes/item_products.h"
#include "economy/remuneration/remuneration_manager.h"
#include "engine/input/touchable.h"
#include "engine/io/http.h"
#include "engine/task/waits.h"
#include "engine/text/label.h"
#include "engine/tween/tweens.h"
#include "presentation/audio/audio_manager.h"
#include "presentation/vfx/effects.h"
#include "remote/config/remote_configs_manager.h"
#include "remote/documents/gift_documents.h"
#include "ui/box.h"

namespace morvane::economy {
namespace {

constexpr float kPopSeconds = 0.3f;

void SetTaps(Node& node, bool on) { node.SetTakesInput(on); }

}  // namespace

// Opening by itself.

void RemunerationAutoOpen::OnCreate() {
  GetNode().Add<Touchable>().Click.Subscribe(this, [this] { OnClick(); });
}

void RemunerationAutoOpen::ReInit() {
  GetNode().SetActive(false);
  _isUserClick = false;
}

// With a pause of 3 and a jump of 1 s, the box jumps every 1 + 1.5 = 2.5 s and opens by itself
// after max(1, 3) = 3 s. With a pause of 0 the tap area stays hidden, and the box jumps once and
// opens after 1 s.
void RemunerationAutoOpen::Run(Action openAction, Action idleClick, float idleClickSeconds) {
  const float pause = remote::Config().MvGiftList.Data()->GetGiftPauseSec;
  GetNode().SetActive(pause > 0);
  Timeline sequence(this);
  sequence.AppendCallback(std::move(idleClick)).AppendInterval(idleClickSeconds);
  if (pause <= 0) {
    sequence.AppendCallback(std::move(openAction));
    _idleClickSequence = sequence;
    return;
  }
  _openAction = std::move(openAction);
  sequence.AppendInterval(repeatDelayIdleClick);
  _idleClickSequence = sequence.SetLoops(-1);
  // The larger of the two lets the first jump finish even when the pause is shorter. Unscaled, so
  // that slowed or stopped game time does not hold the box shut.
  _delay = tween::After(this, std::max(idleClickSeconds, pause), [this] { OnClickFather(); }).SetUnscaled();
}

void RemunerationAutoOpen::OnClick() {
  // Set before opening, as the open action runs inside the next call and may ask IsUserClick.
  _isUserClick = true;
  OnClickFather();
}

// Both the tap and the timer end here, and whichever comes first stops the other. The action is
// taken out of the member before it is called, so it cannot run twice, and a Run started from
// within it keeps its own new action.
void RemunerationAutoOpen::OnClickFather() {
  GetNode().SetActive(false);
  _delay.Kill();
  _idleClickSequence.Kill();
  Call(std::exchange(_openAction, {}));
}

// The buttons that pop.

void RemunerationButton::HideMoment() {
  // A pop still running would otherwise bring the button back. Scale and alpha are left at 0, from
  // where Show grows it.
  _sequence.Kill();
  Node& node = GetNode();
  node.SetAlpha(0);
  node.SetScale(0);
  SetTaps(node, false);
  node.SetActive(false);
}

// The tweens start from the current scale and alpha, so a Show during a Hide turns round midway
// without a jump.
Tween RemunerationButton::Show() {
  Node& node = GetNode();
  SetTaps(node, true);
  node.SetActive(true);
  _sequence.Kill();
  _sequence = Timeline(this)
                  .Append(tween::Scale(node, 1, kPopSeconds).SetEase(Ease::OutBack))
                  .Join(tween::Fade(node, 1, kPopSeconds).SetEase(Ease::OutQuad));
  return _sequence;
}

// Taps go off at once, so a second tap during the 0.3 s does nothing, but IsShown stays true until
// the last step switches the node off.
Tween RemunerationButton::Hide() {
  Node& node = GetNode();
  SetTaps(node, false);
  _sequence.Kill();
  _sequence = Timeline(this)
                  .Append(tween::Scale(node, 0, kPopSeconds).SetEase(Ease::InBack))
                  .Join(tween::Fade(node, 0, kPopSeconds).SetEase(Ease::OutQuad))
                  .AppendCallback([this] { GetNode().SetActive(false); });
  return _sequence;
}

// The chain.

void RemunerationChainView::ReInit(bool isActivity) {
  _isActivity = isActivity;
  // Before the early return, so that a chain switched off does not go on glowing. The alphas below
  // are put back because DisableChain fades them out.
  _glow.Kill();
  GetNode().SetActive(isActivity);
  if (!isActivity) return;
  GetNode().SetAlpha(1);
  chain->SetAlpha(1);
  bonus->SetAlpha(1);
  glow->SetAlpha(1);
  light->SetAlpha(0);
  PlayGlow();
}

void RemunerationChainView::PlayGlow() {
  _glow.Kill();
  // A single fade from the full glow down to 0.35 comes first, so that every round of the loop
  // starts at the same value: 0.35 to 0.9 and back, 1.4 s a round.
  _glow = tween::Fade(glow, kLowAlpha, kDurationAlpha).OnComplete(this, [this] {
    _glow = Timeline(this)
                .Append(tween::Fade(glow, kHighAlpha, kDurationAlpha).SetEase(Ease::InOutQuad))
                .Append(tween::Fade(glow, kLowAlpha, kDurationAlpha).SetEase(Ease::InQuad))
                .SetLoops(-1);
  });
}

void RemunerationChainView::StopGlow() {
  _glow.Kill();
  _glow = tween::Fade(glow, 0, kPopSeconds).SetEase(Ease::OutQuad);
}

// IsActivity turns false as soon as this is called, before any of the tween has played. The flash
// takes 0.3 s to come up, then chain, bonus and flash fade together for 0.3 s.
Tween RemunerationChainView::DisableChain() {
  _isActivity = false;
  return Timeline(this)
      .AppendCallback([this] {
        StopGlow();
        // Beside the chain rather than in it, so that the burst outlives the chain's fading.
        Node& node = GetNode();
        presentation::Effects::Play(presentation::Effects::TypeEffects::One, node.Parent() ? *node.Parent() : node,
                                    chain->WorldPosition(), SortingType::VfxOverDialog,
                                    node.EffectiveSorting().order + 1);
        presentation::AudioManager::Play(presentation::SoundType::RouletteElementChange);
      })
      .Append(tween::Fade(light, 1, kPopSeconds).SetEase(Ease::OutBack))
      .Append(tween::Fade(chain, 0, kPopSeconds).SetEase(Ease::InQuad))
      .Join(tween::Fade(bonus, 0, kPopSeconds).SetEase(Ease::OutQuad))
      .Join(tween::Fade(light, 0, kPopSeconds))
      .AppendCallback([this] { GetNode().SetActive(false); });
}

// Paying for the locked part.

void RemunerationPaymentButton::ReInit(const BoxProduct& lockedBox, bool isAnyChain) {
  // Both get the same box and choose by its ItemProduct: with one the purchase button shows,
  // without one the video button, and with no chain left neither does.
  remunerationIAPButton->ReInit(lockedBox, isAnyChain);
  remunerationRewardedButton->ReInit(lockedBox, isAnyChain);
}

void RemunerationIAPButton::OnCreate() {
  button = &ui::Box(GetNode()).Button(
      {.name = "Buy", .tone = ui::Cheese, .at = ui::Fill(), .onClick = [this] { OnClick(); }});
}

void RemunerationIAPButton::ReInit(const BoxProduct& lockedBox, bool isAnyChain) {
  // Stops the watch started for an earlier box, also when the button is about to be hidden.
  _check.Cancel();
  const bool shown = isAnyChain && lockedBox.ItemProduct;
  GetNode().SetActive(shown);
  if (!shown) return;
  _lockedBox = lockedBox;
  // The label goes on the button's own copy; the caller's box keeps its resource type.
  _lockedBox.ResourceType = analytics::ResourceType::LockedGiftRewardedIap;
  button->SetText(ui::Text("open_bonus", lockedBox.ItemProduct->Price));
  _check = Spawn(this, FollowNetwork());
}

// Greys the button each frame while the network is out of reach. The loop has no end of its own,
// so _check must be cancelled to stop it.
Task<> RemunerationIAPButton::FollowNetwork() {
  while (true) {
    button->SetGrey(!http::IsReachable());
    co_await NextFrame();
  }
}

void RemunerationIAPButton::OnClick() { PurchasesManager::BuyBoxProduct(_lockedBox, *this); }

// Nothing is credited here, unlike in the video button's Success, which applies the box itself.
void RemunerationIAPButton::BuySuccess(const BoxProduct&) {
  _check.Cancel();
  _manager->OnClickGetPaymentButton();
}

void RemunerationRewardedButton::OnCreate() {
  rewardedButtonView =
      &ui::Box(GetNode()).Add<RewardedButtonView>({.name = "Video", .at = ui::Fill()}, ui::Text("gift_open_by_video"));
  // Why the video is off stands on the dimmed table here, not on a cream window.
  if (Node* reason = GetNode().Find("Reason")) {
    if (auto* text = reason->Get<Label>()) text->SetStyle(ui::Light.Sized(ui::Caption.size));
  }
}

void RemunerationRewardedButton::ReInit(const BoxProduct& lockedBox, bool isAnyChain) {
  const bool shown = isAnyChain && !lockedBox.ItemProduct;
  GetNode().SetActive(shown);
  if (!shown) return;
  _lockedBox = lockedBox;
  _lockedBox.ResourceType = analytics::ResourceType::LockedGiftRewardedVideo;
  rewardedButtonView->ReInit(TypePlacement::RewardedUnlockGift, _lockedBox.ValuesToCoins(), *this);
}

void RemunerationRewardedButton::Success() {
  // Credited before the manager is told, so that the values are the player's by the time it moves
  // on.
  ApplyValuesHelper::ApplyBoxProduct(_lockedBox, false, false);
  _manager->OnClickGetPaymentButton();
}

}  // namespace morvane::economy
