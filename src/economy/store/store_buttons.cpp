/*
 * Runs the store's take buttons and their daily limits. A product tap goes from BuyItem through
 * PurchasesManager to BuySuccess, which counts the take, shows the box and closes the store. A
 * watched video arrives in StoreRewardedButton::Success, which counts it and, once there are
 * enough, runs the caller's action. Both buttons use a LimitedStoreItemTimerView, which keeps its
 * state in Storage and calls its owner back to block or redraw it. That view's ReInit must come
 * before its other calls, as the storage keys are built from the item id.
 */
#include "economy/store/store_buttons.h"

#include "dialogs/host/dialog_controller.h"
#include "economy/boxes/item_products.h"
#include "economy/store/box_remuneration.h"
#include "economy/store/store_dialog.h"
#include "economy/store/store_hooks.h"
#include "economy/store/store_reports.h"
#include "economy/store/store_rules.h"
#include "engine/text/label.h"
#include "engine/tween/tweens.h"
#include "engine/util/clock.h"
#include "frame/storage/storage.h"
#include "frame/timers/timer_controller.h"
#include "frame/timers/timer_text_view.h"
#include "presentation/audio/audio_manager.h"
#include "presentation/vfx/effects.h"
#include "remote/config/remote_configs_manager.h"
#include "ui/button.h"

namespace morvane::economy {
namespace {

using frame::Storage;
using presentation::AudioManager;
using presentation::SoundType;

constexpr float kFadeSeconds = 0.3f;

int ChangeHour() { return remote::Config().MvChangeDayHour.Value(); }

}  // namespace

void CloseStoreIfOnTop() {
  // The cast gives null for another kind of window as well as for none, so a dialog opened over
  // the store leaves the store open.
  if (auto* store = dynamic_cast<StoreDialog*>(dialogs::Host().StackDialogPeek())) store->Close(false);
}

// The daily limit.

void LimitedStoreItemTimerView::ReInit(std::string itemId, int limit, ILimitedStoreItemButton& owner) {
  // The view may be set up again for another item, and the old countdown would then refill the new
  // item, since the keys follow the current id.
  ClearTimer();
  _button = &owner;
  _itemId = std::move(itemId);
  _limit = limit;
  const DateTime now = Clock::Now();
  // The first sight of an item is saved as its starting time, so later visits count the day from
  // there and not from their own opening.
  if (!Storage::HasKey(Key("_last_get"))) Storage::Write(Key("_last_get"), now);
  // No stored count is kept apart from a stored 0: the first means that no take is recorded, the
  // second that none is left.
  const std::optional<int> stored =
      Storage::HasKey(Key("_times_left")) ? std::optional(Storage::Read(Key("_times_left"), limit)) : std::nullopt;
  const store_rules::DailyLimit state =
      store_rules::ReadDailyLimit(limit, stored, Storage::Read(Key("_last_get"), now), now, ChangeHour());
  _timesLeft = state.timesLeft;
  if (state.refilled) return ResetProgress();
  RefreshTimer();
}

void LimitedStoreItemTimerView::RefreshTimer() {
  // A countdown runs only when nothing is left. With 1 of 3 left there is none, and the refill is
  // found by the next ReInit.
  if (_limit <= 0 || _timesLeft != 0) return;
  // The refill is counted from the day of the last take: a take late yesterday refills at today's change hour.
  const DateTime refill = store_rules::GetNextDayTime(Storage::Read(Key("_last_get"), Clock::Now()), ChangeHour());
  _timer = frame::TimerController::Instance().PlayTimer(this, _itemId, refill, [this](int64_t secondsLeft) {
    // Zero seconds are still displayed; the refill comes with the first negative value.
    if (secondsLeft >= 0) return timerTextView->UpdateTimer(secondsLeft);
    ClearTimer();
    ResetProgress();
  });
}

void LimitedStoreItemTimerView::ResetProgress() {
  // The count is removed, not set to the limit, so the next ReInit works from the limit it is
  // given then.
  Storage::DeleteKey(Key("_times_left"));
  _timesLeft = _limit;
  // The owner redraws this view: both buttons answer by calling ChangeVisible, which also lifts
  // the block.
  if (_button) _button->ResetProgress();
}

void LimitedStoreItemTimerView::OnGetContent() {
  if (_limit <= 0) return;
  _timesLeft = std::max(0, _timesLeft - 1);
  Storage::Write(Key("_times_left"), _timesLeft);
  // Must be saved before RefreshTimer, which reads it to find the refill. With a limit of 2, the
  // second take leaves 0 and the countdown has to start from this take, not from the first.
  Storage::Write(Key("_last_get"), Clock::Now());
  RefreshTimer();
  ChangeVisible();
}

void LimitedStoreItemTimerView::ChangeVisible() {
  const bool exhausted = _limit > 0 && _timesLeft == 0;
  // Ends a fade still under way, so that two do not drive the same node in opposite directions.
  _fade.Kill();
  // While none is left the countdown covers the button and takes its taps.
  if (exhausted) timerViewCg->SetActive(true);
  // The node is switched off only when the fade is over, as it would otherwise vanish at once.
  _fade = tween::Fade(timerViewCg, exhausted ? 1 : 0, kFadeSeconds).OnComplete(this, [this, exhausted] {
    timerViewCg->SetActive(exhausted);
  });
  // The block does not wait for the fade, so a tap during those 0.3 seconds already meets the new
  // state.
  if (_button) _button->SetBlock(exhausted);
  timesLeftView->SetActive(_limit > 0 && _timesLeft > 0);
  if (_timesLeft > 0) timesLeftText->SetText(std::to_string(_timesLeft));
}

void LimitedStoreItemTimerView::ClearTimer() {
  // Only this view's callback goes: another view may count down to the same moment.
  if (_timer) _timer->RemoveCallbacks(this);
  // Makes a repeated call harmless, such as OnDestroy after the timer has run out.
  _timer = nullptr;
}

// The product's button.

void StoreIapButton::ReInit(const StoreItemProduct& product, analytics::ResourceType resourceType,
                            analytics::TypeCoinsBuyStart source, Action onClick, std::string oneTimeId) {
  _storeItemProduct = product;
  _resourceType = resourceType;
  _buttonPlacement = source;
  _onClick = std::move(onClick);
  _oneTimeItemId = std::move(oneTimeId);
  // Call ReInitTimer after this and not before: it blocks the button again when the day's takes
  // are used up.
  _isBlocked = false;
  _boxProduct = BoxProduct{.ItemProduct = product.ItemProduct, .Values = product.Content};
}

void StoreIapButton::ReInitTimer(const std::string& itemId, int limit) {
  timerView->ReInit(itemId, limit, *this);
  timerView->ChangeVisible();
}

void StoreIapButton::UpdateView(bool visible, bool isOldPriceAllowed) {
  GetNode().SetActive(visible || _boxProduct.has_value());
  // The registered product's price wins; the price from the settings is used when there is no
  // product or its price is empty. The old price is worked out from the same label, so the two
  // belong together.
  const std::string label = _storeItemProduct.ItemProduct && !_storeItemProduct.ItemProduct->Price.empty()
                                ? _storeItemProduct.ItemProduct->Price
                                : _storeItemProduct.Price;
  view->SetText(ui::Literal(label));
  const std::optional<std::string> old =
      isOldPriceAllowed ? store_rules::OldPrice(label, _storeItemProduct.ProfitPercent) : std::nullopt;
  oldPriceView->SetActive(old.has_value());
  if (old) oldPrice->SetText(*old);
}

void StoreIapButton::BuyItem() {
  if (_isBlocked) return;
  AudioManager::Play(SoundType::BSettingsOther, true);
  // Runs before the product check, so a button without a product still performs its click action.
  Call(_onClick);
  if (!_boxProduct || !_boxProduct->ItemProduct) return;
  _boxProduct->TypeCoinsBuyStart = _buttonPlacement;
  _boxProduct->ResourceType = _resourceType;
  PurchasesManager::BuyBoxProduct(*_boxProduct, *this, _oneTimeItemId);
}

void StoreIapButton::BuySuccess(const BoxProduct& box) {
  // An item without a limit comes through here too, and the view ignores it. The call has to
  // precede the block set for the piggy bank, because ChangeVisible sets the block anew from the
  // takes left and could undo it.
  timerView->OnGetContent();
  if (_buttonPlacement == analytics::TypeCoinsBuyStart::PiggyBank) {
    // The box paid the coins; the opening shows them and moves on to the next step. The offer is spent: a second tap
    // before the store has gone would sell the old coins again.
    _isBlocked = true;
    if (const StoreFeatureItem* item = FindStoreItem(StoreItemType::PiggyBank)) item->bought(box);
  } else if (BoxRemunerationManager* presentation = BoxRemuneration()) {
    // The store shows what it offered; the crediting may have dropped a removal of advertising that was done already.
    presentation->Show(*_boxProduct, {}, true);
  }
  // The presentation belongs to the main scene, so closing the store does not take it away.
  CloseStoreIfOnTop();
}

void StoreIapButton::ResetProgress() { timerView->ChangeVisible(); }

// The count of videos.

void RewardedButtonProgressView::UpdateView(int progress, int needed) {
  progressText->SetText(store_rules::RewardedProgressText(progress, needed));
  progressText->GetNode().SetActive(needed > 0);
}

void RewardedButtonProgressView::PlayEffect() {
  Node& text = progressText->GetNode();
  presentation::Effects::Play(presentation::Effects::TypeEffects::Two, *text.Parent(), text.WorldPosition(),
                              SortingType::Dialogs, 10);
  AudioManager::Play(SoundType::MvSfxLetterCollect);
}

// The video button.

void StoreRewardedButton::ReInit(RewardedButtonProgressValues progressValues, int coinWorth, TypePlacement placement,
                                 Action onSuccess) {
  _onSuccess = std::move(onSuccess);
  _progressValues = std::move(progressValues);
  // A key of "gift" gives "_key_gift_progress", beside the limit's "_key_gift_times_left" and
  // "_key_gift_last_get".
  _keyRewardedButtonProgress = "_key_" + _progressValues.Key + "_progress";
  _currentProgress = Storage::HasKey(_keyRewardedButtonProgress) ? Storage::Read(_keyRewardedButtonProgress, 0) : 0;
  _countToReward = _progressValues.CountToReward;
  rewardedButtonView->ReInit(placement, coinWorth, *this);
  // When a new day has refilled the limit, this calls back into ResetProgress, which draws the
  // progress, so both counts must be set by now.
  timerView->ReInit(_progressValues.Key, _progressValues.TimesPerDay, *this);
  UpdateProgressView();
}

void StoreRewardedButton::UpdateProgressView() {
  progressView->UpdateView(_currentProgress, _countToReward);
  timerView->ChangeVisible();
}

void StoreRewardedButton::Success() {
  ++_currentProgress;
  Storage::Write(_keyRewardedButtonProgress, _currentProgress);
  UpdateProgressView();
  // The effect marks a step on the way, not the last video: with 3 needed it plays after the first
  // and second.
  if (_countToReward > 0 && _currentProgress < _countToReward) progressView->PlayEffect();
  ShopWatchRewardedReportEvent::Send(_currentProgress, _countToReward, _progressValues.Key);
  // With 3 needed, videos one and two end here and the third goes on to the crediting. With 0
  // needed, the first video already passes.
  if (_currentProgress < _countToReward) return rewardedButtonView->RefreshViewAfterSuccess();
  // Once credited, a further video credits nothing until the store is laid out again.
  const Action success = std::exchange(_onSuccess, {});
  if (!success) return;
  // Cleared before the action runs, so if the action lays the store out again, the count is read
  // as 0.
  Storage::DeleteKey(_keyRewardedButtonProgress);
  if (_progressValues.TimesPerDay >= 0) timerView->OnGetContent();
  success();
}

void StoreRewardedButton::SetBlock(bool blocked) { rewardedButtonView->SetBlock(blocked); }

}  // namespace morvane::economy
