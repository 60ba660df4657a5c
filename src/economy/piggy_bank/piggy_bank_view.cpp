/*
 * Plays a piggy bank's opening as one timeline: the piggy grows out of its starting place, its
 * coins are revealed, and it goes back or fades away. OpenPiggyBank either hands over to a dialog
 * or marks the view busy and starts Play, at once or after a delay. Play places the parts by their
 * times, ChangeStep adds the change of look in the middle, and Finish hides the view and clears
 * the busy flag. _sequence holds the delay first and the timeline afterwards, so one Kill stops
 * whichever is pending.
 */
#include "economy/piggy_bank/piggy_bank_view.h"

#include "dialogs/host/dialog_controller.h"
#include "dialogs/messages/universal_dialog.h"
#include "economy/boxes/receptions_view.h"
#include "economy/piggy_bank/piggy_bank_views.h"
#include "engine/text/label.h"
#include "engine/tween/tweens.h"
#include "frame/registry/manager_singletons.h"
#include "presentation/audio/audio_manager.h"
#include "presentation/vfx/reward_getting_view.h"
#include "presentation/vfx/vfx_manager.h"

namespace morvane::economy {
namespace {

using presentation::AudioManager;
using presentation::SoundType;
using Type = PiggyBankSkeletonView::PiggyBankType;

constexpr float kFade = 0.3f;
constexpr float kRevealAt = 0.4f;
// The coins show for this long before they fly.
constexpr float kRevealHold = 1.1f;
constexpr float kChangeIn = 0.3f;
constexpr float kChangeSkinAt = 0.75f;
constexpr float kCountSeconds = 0.6f;
constexpr float kRaysOut = 1.5f;
// The rays start to leave at 1.5 and take kFade, 0.3, so the change ends at 1.8. Moving either of
// those means moving this too, or the piggy leaves too early or too late.
constexpr float kChangeLength = 1.8f;
constexpr float kBoostersSeconds = 0.3f;
// The rig's own width, against which the piggy it rises from is measured.
constexpr float kRigWidth = 240;

presentation::VfxManager* Vfx() { return frame::Services().Find<presentation::VfxManager>(); }

}  // namespace

void PiggyBankView::UpdateText(int coins, int maxCoins) {
  progressText->SetText(std::to_string(coins) + "/" + std::to_string(maxCoins));
}

void PiggyBankView::OpenPiggyBank(PiggyBankOpening opening, OpenPiggyBankSetting setting) {
  if (!setting.isActivityAnimationOpenPiggyBank) {
    dialogs::ShowUniversalDialog(dialogs::UniversalDialogTypesConfig::TypeDialog::PiggyBank, opening.coins);
    return;
  }
  _sequence.Kill();
  // Set before the delay, so the view counts as busy while it is still waiting and invisible.
  _isActivity = true;
  if (setting.delay <= 0) return Play(opening, setting);
  _sequence = tween::After(this, setting.delay, [this, opening = std::move(opening), setting = std::move(setting)] {
    Play(opening, setting);
  });
}

void PiggyBankView::LiftCounters(bool lift) {
  presentation::VfxManager* vfx = Vfx();
  if (!vfx) return;
  presentation::ICurrencyView* coins = vfx->GetCurrencyView();
  if (lift) {
    // One order above this view, so that the coin counter stays visible over the opening: with the
    // view at -1 the counter gets 0.
    if (coins) coins->ReInit(SortingType::VfxOverDialog, GetNode().EffectiveSorting().order + 1);
    vfx->ReceptionsView().Hide(kBoostersSeconds);
    return;
  }
  // An active dialog keeps the counter raised; only without one does it go back to its usual
  // layer.
  if (coins && !dialogs::Host().ActivityDialog()) coins->SetDefaultLayerAndOrder();
  vfx->ReceptionsView().Hide(kBoostersSeconds);
}

void PiggyBankView::Play(const PiggyBankOpening& opening, const OpenPiggyBankSetting& setting) {
  LiftCounters(true);
  GetNode().SetActive(true);
  GetNode().SetAlpha(0);
  Node& elements = *piggyBankElementsRectTransform;
  Node& piggy = piggyBankSkeletonView->GetNode();
  // An opening without a next step fades the piggy itself to 0, so a reused view has to bring it
  // back.
  piggy.SetAlpha(1);
  progressCanvasGroup->SetAlpha(0);
  rayCanvasGroup->SetAlpha(0);
  Vec2 startPosition = GetNode().WorldPosition() + centerPosition;
  float startScale = 1;
  if (Node* from = setting.from) {
    startPosition = from->WorldPosition();
    // Makes the piggy start as wide as the node it rises from: a node 120 wide in the world gives
    // 120 / 240 = 0.5.
    startScale = (from->WorldRect().max.x - from->WorldRect().min.x) / kRigWidth;
  }
  piggy.SetScale(startScale);
  elements.SetWorldPosition(startPosition);
  piggyBankSkeletonView->ChangeSkin(opening.oldStep.PiggyType);
  const bool full = opening.coins >= opening.oldStep.PiggyBankMaxCoins();
  piggyBankSkeletonView->PlayAnimation(full ? Type::FullOpening : Type::IdleEmpty);

  Timeline sequence(this);
  sequence.Insert(0, tween::Fade(GetNode(), 1, kFade))
      .Insert(0, tween::Scale(piggy, centerScale, kFade))
      .Insert(0, tween::Move(elements, GetNode().WorldPosition() + centerPosition, kFade, tween::Space::World));
  // The callbacks run after Play has returned, when its reference parameters may be gone, so they
  // capture copies of what they need.
  const int coins = opening.coins;
  sequence.InsertCallback(kRevealAt, [this, coins] {
    presentation::VfxManager* vfx = Vfx();
    if (!vfx) return;
    presentation::RewardGettingView& reveal = vfx->RewardGettingView();
    const Vec2 at = piggyBankElementsRectTransform->WorldPosition();
    reveal.PlayAnimation(0, {presentation::VfxType::Coins, coins}, {}, at + startShowPositions[0],
                         reveal.TransformToAnchoredPosition(at) + startShowPositions[1], false);
  });
  // The reveal starts at 0.4, so its own duration and the hold are counted from there. From here
  // on t marks where the next part begins.
  float t = presentation::RewardGettingView::DurationAnimation(coins) + kRevealHold + kRevealAt;
  sequence.InsertCallback(t, [this] { piggyBankSkeletonView->PlayAnimation(Type::IdleEmpty); });
  Action after = setting.after;
  if (opening.newStep) {
    // With the same look on both steps there is nothing to change, and the piggy goes back at t at
    // once.
    if (opening.newStep->PiggyType != opening.oldStep.PiggyType) {
      ChangeStep(sequence, t, opening);
      t += kChangeLength;
    }
    Node* const from = setting.from;
    sequence.Insert(t, tween::Scale(piggy, startScale, kFade));
    // The place to return to is read after the caller's callback has run, so the piggy follows its
    // node if that callback moves it. Without a node it returns to where it started.
    sequence.InsertCallback(t, [after, from, startPosition, this] {
      if (after) after();
      const Vec2 back = from ? from->WorldPosition() : startPosition;
      tween::Move(piggyBankElementsRectTransform, back, kFade, tween::Space::World);
      AudioManager::Play(SoundType::SfxMoneyBoxFly);
    });
  } else {
    sequence.InsertCallback(t, [after] {
      if (after) after();
    });
    sequence.Insert(t, tween::Fade(piggy, 0, kFade).SetEase(Ease::InQuad));
  }
  sequence.Insert(t, tween::Fade(GetNode(), 0, kFade).SetEase(Ease::InQuad));
  // Appended rather than inserted at a time, so it runs after the last of the fades and moves
  // above.
  sequence.AppendCallback([this] { Finish(); });
  _sequence = sequence;
}

// Adds its parts to the caller's timeline, with times relative to `at`; the caller moves its own t
// on by kChangeLength. It needs opening.newStep to be set, which Play checks first.
void PiggyBankView::ChangeStep(Timeline& sequence, float at, const PiggyBankOpening& opening) {
  const int oldMax = opening.oldStep.PiggyBankMaxCoins();
  const int newMax = opening.newStep->PiggyBankMaxCoins();
  const int startCoins = opening.newStep->PiggyBankStartCoins;
  const PiggyType newType = opening.newStep->PiggyType;
  sequence.Insert(at + kChangeIn, tween::Fade(progressCanvasGroup, 1, kFade).SetEase(Ease::InQuad))
      .Insert(at + kChangeIn, tween::Fade(rayCanvasGroup, 1, kFade).SetEase(Ease::InQuad))
      .InsertCallback(at + kChangeIn,
                      [this, startCoins, oldMax] {
                        // Starts from the old capacity, and the count then runs to the new one:
                        // with capacities 300 and 500 and no starting coins, the text goes from
                        // "0/300" to "0/500". It begins at 0.75 and takes 0.6, so it is done at
                        // 1.35, before the rays leave.
                        UpdateText(startCoins, oldMax);
                        AudioManager::Play(SoundType::SfxMoneyBoxChange);
                        piggyBankSkeletonView->PlayAnimation(Type::FullToEmpty);
                      })
      .InsertCallback(at + kChangeSkinAt,
                      [this, newType] {
                        piggyBankSkeletonView->ChangeSkin(newType);
                        tween::PunchScale(piggyBankSkeletonView->GetNode(), 0.25f, 0.4f);
                        AudioManager::Play(SoundType::SfxMoneyBoxExpand);
                      })
      .Insert(at + kChangeSkinAt,
              tween::Value(this, static_cast<float>(oldMax), static_cast<float>(newMax), kCountSeconds,
                           [this, startCoins](float value) { UpdateText(startCoins, static_cast<int>(value)); })
                  .SetEase(Ease::Linear))
      .Insert(at + kRaysOut, tween::Fade(rayCanvasGroup, 0, kFade));
}

void PiggyBankView::Finish() {
  _isActivity = false;
  GetNode().SetActive(false);
  LiftCounters(false);
}

}  // namespace morvane::economy
