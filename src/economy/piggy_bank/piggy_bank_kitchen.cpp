/*
 * Redraws the kitchen badge from the mechanic's state, once on start and again each time the
 * mechanic regenerates its progress element. Each pass sets visibility, animation, skin, the
 * "full" label and the countdown together, so nothing is carried over from the previous step. A
 * running countdown then feeds the time text through its own callback until it goes below zero or
 * is removed.
 */
#include "economy/piggy_bank/piggy_bank_kitchen.h"

#include "economy/piggy_bank/piggy_bank_dialog.h"
#include "economy/piggy_bank/piggy_bank_logic_mechanic.h"
#include "economy/piggy_bank/piggy_bank_reports.h"
#include "economy/piggy_bank/piggy_bank_views.h"
#include "engine/tween/tweens.h"
#include "frame/timers/timer_text_view.h"
#include "ui/button.h"

namespace morvane::economy {
namespace {

using Type = PiggyBankSkeletonView::PiggyBankType;

constexpr std::string_view kTimerKey = "piggy_bank_kitchen";
constexpr float kFade = 0.3f;

}  // namespace

void PiggyBankViewKitchen::OnStart() {
  infoDialogCanvasGroup->SetAlpha(0);
  UpdateState(true);
  PiggyBank().ReGeneratePiggyBankProgressElementEvent.Subscribe(this, [this] { UpdateState(false); });
}

void PiggyBankViewKitchen::OnDestroy() {
  RemoveTimer();
  _info.Kill();
  _timerFade.Kill();
}

// Can be called repeatedly: an empty `_timer` is skipped, and clearing it makes the next call do
// nothing.
void PiggyBankViewKitchen::RemoveTimer() {
  if (_timer) _timer->RemoveCallbacks(this);
  _timer = {};
}

void PiggyBankViewKitchen::UpdateState(bool isFirst) {
  const PiggyBankLogicMechanic& mechanic = PiggyBank();
  const PiggyBankProgressElement* step = mechanic.PiggyBankProgressElement();
  GetNode().SetActive(mechanic.PiggyBankActivity() && step);
  if (!step) return RemoveTimer();
  // Reaching the maximum already counts as full: with a maximum of 500, 499 coins play the empty
  // idle and 500 the full one.
  const bool full = mechanic.Coins() >= step->PiggyBankMaxCoins();
  piggyBankSkeletonView->PlayAnimation(full ? Type::FullIdle : Type::IdleEmpty);
  piggyBankSkeletonView->ChangeSkin(step->PiggyType);
  _info.Kill();
  _info = tween::Fade(infoDialogCanvasGroup, full ? 1 : 0, kFade);

  // The old timer goes first, so that `_timer` is set below only if a countdown runs now; the
  // alpha relies on that.
  RemoveTimer();
  if (mechanic.PiggyBankActivityTimer()) {
    _timer = frame::TimerController::Instance().PlayTimer(this, kTimerKey, mechanic.RefreshTimePiggyBankDateTime(),
                                                          [this](int64_t seconds) { UpdateTimer(seconds); });
  }
  const float alpha = _timer ? 1 : 0;
  _timerFade.Kill();
  if (isFirst) {
    timerCanvasGroup->SetAlpha(alpha);
  } else {
    _timerFade = tween::Fade(timerCanvasGroup, alpha, kFade).SetEase(alpha > 0 ? Ease::InQuad : Ease::OutQuad);
  }
}

void PiggyBankViewKitchen::UpdateTimer(int64_t seconds) {
  timerTextView->UpdateTimer(seconds);
  // The mechanic renews a piggy bank whose time ran out, which brings the badge up to date.
  if (seconds < 0) _timer = {};
}

void PiggyBankViewKitchen::OnClick() {
  // Stays set until the window's close callback clears it.
  PiggyBank().SetBlockCheckState(true);
  PiggyBankKitchenDialogShowReportEvent::Send(PiggyBank().ReportState());
  // The check is released even when the kitchen has gone by then.
  ShowPiggyBankDialog([] {
    PiggyBankKitchenDialogCloseReportEvent::Send();
    PiggyBank().SetBlockCheckState(false);
  });
}

}  // namespace morvane::economy
