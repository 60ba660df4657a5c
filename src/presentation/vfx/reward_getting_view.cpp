/*
 * Reveals a won prize large on a panel and then hands it over to the flying icons. PlayAnimation
 * and PlayAnimationAnchored differ only in how they place the pooled element; both go on to
 * Reveal, which puts everything on one timeline: sound, fade-in and move, the launch through
 * VfxManager, fade-out, and a last callback that returns the element and rests the view. The fly
 * setting chosen by the caller supplies the element's sizes, text alignment and possibly its icon.
 * Since the launch comes over a second later, the element and counter are held by Ref and checked
 * again.
 */
#include "presentation/vfx/reward_getting_view.h"

#include <fmt/format.h>

#include "engine/gfx/image.h"
#include "engine/particles/particles.h"
#include "engine/text/label.h"
#include "engine/tween/tweens.h"
#include "engine/util/random.h"
#include "frame/pools/pool_manager.h"
#include "frame/timers/timer_text_view.h"
#include "presentation/audio/audio_manager.h"
#include "presentation/vfx/vfx_manager.h"
#include "ui/theme.h"

namespace morvane::presentation {
namespace {

constexpr float kFadeSeconds = 0.3f;
// The prize shows for this long before it flies, and starts to fade a moment after.
constexpr float kFlyAfter = 1.1f;
// Counted from the same start as kFlyAfter: with a start of 0 the icons leave at 1.1 s and the
// large prize fades from 1.2 to 1.5 s.
constexpr float kHideAfter = 1.2f;
constexpr int kViewOrder = 0;

// The outlines that the amount takes by turns, as the colours of a wheel's sectors.
constexpr Color kWheelFortuneColors[] = {ui::Tomato.lip, ui::Basil.lip, ui::Sky.lip, ui::Cheese.lip};

// Coins show as one, a few or a heap.
Sprite IconOf(VfxType type, int amount) {
  switch (type) {
    // So 1 gives the single coin, 2 to 49 a few, and 50 or more the heap.
    case VfxType::Coins: return amount < 2 ? "prizes/coins" : amount < 50 ? "prizes/coins_few" : "prizes/coins_many";
    case VfxType::Hint: return "prizes/hint";
    case VfxType::Lightning: return "prizes/lightning";
    case VfxType::Pointer: return "prizes/pointer";
    case VfxType::Train: return "prizes/train";
    case VfxType::Star: return "prizes/star";
    default: return {};
  }
}

std::string AmountOf(const RewardGettingData& data) {
  // Zero and below are written bare, even for a timed prize; a plus sign goes before positive
  // amounts alone.
  if (data.amount <= 0) return fmt::to_string(data.amount);
  // Minutes become seconds for the timer text, so 90 is passed as 5400; widening to 64 bits first
  // keeps a large amount from overflowing.
  const std::string amount =
      data.amountIsTime ? frame::LargestUnitTime(int64_t{data.amount} * 60) : fmt::to_string(data.amount);
  return "+" + amount;
}

VfxManager& Vfx() { return frame::Services().VfxManager(); }

}  // namespace

// Prepares a pooled element from scratch: alpha and scale start at 0 for Show to raise, and the
// icon is made visible again because HideMoment may have hidden it on an earlier use.
void RewardElementView::ReInit(const RewardGettingData& dataValue, Color colour, const BaseFlySetting& flySetting) {
  GetNode().SetAlpha(0);
  amountText->SetText(AmountOf(dataValue));
  amountText->GetNode().SetVisible(dataValue.amountIsTime || dataValue.amount > 1);
  TextStyle style = amountText->Style();
  style.outlineColor = colour;
  style.shadowColor = colour;
  style.align = flySetting.TextAlignmentOptions();
  amountText->SetStyle(style);
  const char* named = flySetting.IconSprite();
  iconImage->SetSprite(named ? Sprite(named) : IconOf(dataValue.type, dataValue.amount));
  iconImage->GetNode().SetVisible(true);
  GetNode().SetScale(0);

  Node& label = amountText->GetNode();
  const bool centred = style.align == Align::Center;
  Vec2 at = anchoredPositions[centred ? 0 : 1];
  // The label is placed by its middle, so moving it right by half its width keeps the left edge
  // fixed: a width of 80 shifts it by 40. The width depends on the text and style, which is why
  // both are set before this.
  if (style.align == Align::Left) at.x += amountText->PreferredWidth() / 2;
  label.SetPosition(at);
  label.SetScale(flySetting.AmountScaleInRewardElement());
}

Tween RewardElementView::Show(Vec2 scale) {
  return Timeline(this)
      .Append(tween::Fade(this, 1, kFadeSeconds).OnComplete(this, [this] { PlayEffect(); }))
      .Join(tween::Scale(this, scale, kFadeSeconds));
}

Tween RewardElementView::Hide() { return tween::Fade(this, 0, kFadeSeconds).SetEase(Ease::InQuad); }

void RewardElementView::HideMoment() { iconImage->GetNode().SetVisible(false); }

bool RewardElementView::IsIconShown() const { return iconImage->GetNode().IsVisible(); }

void RewardElementView::PlayEffect() { effectParticleSystem->Play(); }

// Adds one to the given order: Reveal passes 1, so the element lands on 2 while the view itself is
// on 0.
void RewardElementView::ChangeLayer(SortingType sortingLayerId, int sortingOrder) {
  GetNode().SetSorting(sortingLayerId, sortingOrder + 1);
}

void RewardElementView::Clear() {
  tween::KillAll(GetNode());
  effectParticleSystem->Clear();
}

void RewardGettingView::PlayAnimation(float atPosition, RewardGettingData dataValue, FinishAnimation finishAnimation,
                                      Vec2 startPosition, Vec2 showAnchoredPosition, bool isBackground,
                                      FlySettingType flySettingType, ICurrencyView* currencyView, bool isUnderDialog,
                                      bool isToShowAnchoredPosition) {
  RewardElementView& element = frame::SharedPool<RewardElementView>().Pop(*panelRectTransform);
  element.GetNode().SetWorldPosition(startPosition);
  Reveal(element, atPosition, dataValue, std::move(finishAnimation), showAnchoredPosition, isBackground, flySettingType,
         currencyView, isUnderDialog, isToShowAnchoredPosition);
}

void RewardGettingView::PlayAnimationAnchored(float atPosition, RewardGettingData dataValue,
                                              FinishAnimation finishAnimation, Vec2 startAnchoredPosition,
                                              Vec2 showAnchoredPosition, bool isBackground,
                                              FlySettingType flySettingType, ICurrencyView* currencyView,
                                              bool isUnderDialog, bool isToShowAnchoredPosition) {
  RewardElementView& element = frame::SharedPool<RewardElementView>().Pop(*panelRectTransform);
  element.GetNode().SetPosition(startAnchoredPosition);
  Reveal(element, atPosition, dataValue, std::move(finishAnimation), showAnchoredPosition, isBackground, flySettingType,
         currencyView, isUnderDialog, isToShowAnchoredPosition);
}

void RewardGettingView::Reveal(RewardElementView& element, float atPosition, RewardGettingData dataValue,
                               FinishAnimation finishAnimation, Vec2 showAnchoredPosition, bool isBackground,
                               FlySettingType flySettingType, ICurrencyView* currencyView, bool isUnderDialog,
                               bool isToShowAnchoredPosition) {
  const BaseFlySetting& setting = Vfx().FlySetting(flySettingType);
  element.ReInit(dataValue, Random::Shared().Pick(kWheelFortuneColors), setting);
  // Decides whether the large icon vanishes as the flying one leaves. Skill points count as one
  // here whatever their amount.
  const bool isOneAmount = dataValue.amount == 1 || flySettingType == FlySettingType::SkillPoints;

  GetNode().SetActive(true);
  const SortingType layer = isUnderDialog ? SortingType::VfxUnderDialog : SortingType::VfxOverDialog;
  GetNode().SetSorting(layer, kViewOrder);
  element.ChangeLayer(layer, kViewOrder + 1);

  const Ref<RewardElementView> shown = element;
  const Ref<ICurrencyView> target = currencyView;
  // Remembers whether a counter was given at all, so that the callback can tell a reveal without
  // one, which still flies, from a counter that has since gone, which cancels the flight.
  const bool hasTarget = currencyView != nullptr;
  Timeline reveal(this);
  if (isBackground) reveal.Insert(atPosition, tween::Fade(panelCanvasGroup, 1, kFadeSeconds));
  reveal.InsertCallback(atPosition, [type = dataValue.type] { PlaySoundShow(type); });
  reveal.Insert(atPosition, element.Show(setting.RewardGettingScale()));
  if (isToShowAnchoredPosition) reveal.Insert(atPosition, tween::Move(element, showAnchoredPosition, kFadeSeconds));
  reveal.InsertCallback(atPosition + kFlyAfter, [shown, target, hasTarget, dataValue, flySettingType, isOneAmount] {
    // A counter that went away meanwhile is not swapped for another.
    if (!shown || (hasTarget && !target)) return;
    const int amount = dataValue.amountIsTime ? 1 : dataValue.amount;
    Vfx().Play(dataValue.type, amount, shown->GetNode().WorldPosition(), flySettingType, target.Get());
    if (isOneAmount) shown->HideMoment();
  });
  reveal.Insert(atPosition + kHideAfter, element.Hide());
  // With a start of 0 and a flight of 0.8 s this is 1.9, so the backdrop is gone at 2.2. Without a
  // background nothing is placed here, and the closing callback follows the fade-out at 1.5 s.
  const float end = atPosition + kFlyAfter + DurationAnimation(dataValue.amount, flySettingType);
  if (isBackground) {
    reveal.Insert(end, tween::Fade(panelCanvasGroup, 0, kFadeSeconds).SetEase(Ease::InQuad));
    reveal.Insert(end, element.Hide());
  }
  reveal.AppendCallback([this, shown, finishAnimation = std::move(finishAnimation)] {
    if (shown) shown->ReturnInPool();
    // The view is put to rest before the caller hears of it, so a callback that starts another
    // reveal does not have it hidden again.
    ReInit();
    Call(finishAnimation, 0.f);
  });
}

float RewardGettingView::DurationAnimation(int amount, FlySettingType flySettingType) {
  return Vfx().DurationAnimation(amount, flySettingType);
}

Vec2 RewardGettingView::TransformToAnchoredPosition(Vec2 position) const {
  return panelRectTransform->ToLocal(position);
}

void RewardGettingView::PlaySoundShow(VfxType vfxType) {
  switch (vfxType) {
    case VfxType::Coins:
    case VfxType::Star: return AudioManager::Play(SoundType::RouletteCoins);
    case VfxType::Hint:
    case VfxType::Train: return AudioManager::Play(SoundType::RouletteCap);
    case VfxType::Lightning: return AudioManager::Play(SoundType::RouletteEnergy);
    case VfxType::Pointer: return AudioManager::Play(SoundType::RouletteFinger);
    default: return;
  }
}

void RewardGettingView::ReInit() {
  panelCanvasGroup->SetAlpha(0);
  GetNode().SetActive(false);
}

}  // namespace morvane::presentation
