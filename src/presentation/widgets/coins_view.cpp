/*
 * Serves both as the landing place of flying coins and as a button. RefreshTappable works out from
 * the listeners, the availability and the current sorting whether a tap counts, so the methods
 * here that change one of these call it afterwards. For a fly, the counter supplies the finish
 * point, the drawing layer and the balance to count up to.
 */
#include "presentation/widgets/coins_view.h"

#include "engine/input/touchable.h"
#include "engine/scene/node.h"
#include "engine/tween/tween.h"
#include "frame/storage/coins_data.h"
#include "frame/storage/game_settings.h"
#include "presentation/widgets/coins_text.h"

namespace morvane::presentation {

void CoinsView::OnClick() {
  if (_tutorialAction) {
    // The action is taken out before it runs, so it fires once and can itself set the next
    // tutorial action without that one being cleared.
    const Action action = std::exchange(_tutorialAction, {});
    RefreshTappable();
    return action();
  }
  OnClickEvent.Raise();
}

void CoinsView::SetTutorialAction(Action action) {
  _tutorialAction = std::move(action);
  RefreshTappable();
}

void CoinsView::OnEnable() { RefreshTappable(); }

void CoinsView::UpdateStateAvailable(bool isAvailable) {
  _isAvailable = isAvailable;
  RefreshTappable();
}

void CoinsView::ReInit(SortingType sortingType, int sortingOrder) {
  if (sortingOrder < 0) return SetDefaultLayerAndOrder();
  GetNode().SetSorting(sortingType, sortingOrder);
  RefreshTappable();
}

void CoinsView::SetDefaultLayerAndOrder() {
  GetNode().SetSorting(_defaultSorting);
  RefreshTappable();
}

void CoinsView::RefreshTappable() {
  // Lifted above a window it is only there to be looked at, and it answers a tap only when someone listens.
  const bool listened = _tutorialAction || OnClickEvent.HasSubscribers();
  touchable->SetInteractable(listened && _isAvailable && GetNode().OwnSorting() == _defaultSorting);
  // A waiting tutorial action makes the counter tappable but does not bring up the plus; that
  // takes a subscriber to the event.
  if (plus) plus->SetActive(OnClickEvent.HasSubscribers() && _isAvailable);
}

std::pair<float, float> CoinsView::RangeXFinishPosition() const {
  return {leftBorder->WorldPosition().x, rightBorder->WorldPosition().x};
}

SortingType CoinsView::CurrentSortingType() const { return GetNode().EffectiveSorting().layer; }

int CoinsView::GetSortingOrder() const { return GetNode().EffectiveSorting().order; }

void CoinsView::SetTextAnimation(Timeline& sequence, float atPosition, float duration, int amountFinish) {
  sequence.Insert(atPosition, coinsText->AnimationAccrual(amountFinish, duration));
}

void CoinsView::EventChangeHint() { frame::CoinsData::EventChangeHint(); }

Vec2 CoinsView::GetFinishPosition() const { return coin->WorldPosition(); }

int CoinsView::FinishAmountVfxType() const { return frame::GameSettings::Instance().LocaleData.CoinsData.Amount(); }

// IsRebound is false for this counter, so a fly builds no bounce and does not read this point.
Vec2 CoinsView::GetReboundPosition(bool /*isLeftPoint*/) const { return {}; }

}  // namespace morvane::presentation
