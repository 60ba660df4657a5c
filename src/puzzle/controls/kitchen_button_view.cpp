/*
 * Runs the kitchen button's badge and the visitor that looks out in place of its icon. ReInit sets
 * both up for the town, with daily levels getting neither. Visitor changes come back through
 * OnVisitorChange, which fades the icon and badge and keeps the flag that OnClick passes on. The
 * badge's scale is driven separately by ShowOrHideAttention, either from ReInit or later from a
 * timer.
 */
#include "puzzle/controls/kitchen_button_view.h"

#include "engine/tween/tweens.h"
#include "frame/storage/prefs.h"
#include "frame/timers/timer_controller.h"
#include "frame/world/town.h"
#include "meta/daily/daily_level_data.h"
#include "meta/kitchen/button_visitors_view.h"
#include "puzzle/flow/game_controller.h"
#include "ui/box.h"

namespace morvane::puzzle {
namespace {

constexpr float kBadgeSeconds = 0.3f;
constexpr float kWobbleDelay = 0.5f;
constexpr float kWobbleDegrees = -15;
constexpr float kWobbleSeconds = 1;
constexpr float kIconFadeSeconds = 0.5f;

}  // namespace

void KitchenButtonView::OnCreate() {
  BaseButtonView::OnCreate();
  attention =
      &ui::Box(Face())
           .Image({.name = "Attention", .sprite = "game/attention", .at = ui::TopRight(10, 12), .size = {34, 34}})
           .GetNode();
  // Starts at nothing, so that the first showing grows from zero.
  attention->SetScale(0);
  attention->SetActive(false);
  buttonVisitorsView = &ui::Box(Face()).Add<meta::ButtonVisitorsView>({.name = "Reminder", .at = ui::Fill()});
  buttonVisitorsView->Initialize();
}

void KitchenButtonView::OnVisitorChange(bool isShown) {
  _isActiveVisitor = isShown;
  // Without this an unfinished fade would go on pulling the icon and badge the other way.
  _fadeIcon.Kill();
  // The visitor takes the icon's place while it looks out.
  _fadeIcon = Timeline(this)
                  .Append(tween::Fade(icon->GetNode(), isShown ? 0 : 1, kIconFadeSeconds))
                  .Join(tween::Fade(*attention, isShown ? 0 : 1, kIconFadeSeconds));
}

void KitchenButtonView::ReInit(frame::Town& town) {
  const bool isDaily = town.TownTypeValue() == frame::Town::TownType::DailyLevel;
  buttonVisitorsView->CancelReminderAnim(isDaily);
  buttonVisitorsView->DisableAll(isDaily);
  // A visitor that was looking out when the screen went away, as to the kitchen, has gone without a word: the icon
  // comes back in its place, and a visitor who looks out again takes it once more.
  if (isDaily || !buttonVisitorsView->IsActive()) OnVisitorChange(false);
  if (!isDaily) {
    // The callback is tied to this button's lifetime, since the visitor view holds on to it.
    buttonVisitorsView->ReInit(WhileAlive(this, [this](bool isShown) { OnVisitorChange(isShown); }));
  }
  const bool isWanted = !isDaily && IsAttentionWanted();
  ShowOrHideAttention(isWanted);
  if (!isWanted) return;
  _sequenceRotation.Kill();
  // A wobble killed midway leaves the icon tilted, and the next one would then swing around that
  // tilt.
  icon->GetNode().SetRotation(0);
  _sequenceRotation = tween::PunchRotation(icon, kWobbleDegrees, kWobbleSeconds).SetDelay(kWobbleDelay);
}

// Besides answering, this may start a timer that shows the badge later. An award newer than the
// last one shown is enough by itself, before daily orders are looked at.
bool KitchenButtonView::IsAttentionWanted() {
  const frame::Prefs& prefs = frame::Prefs::Instance();
  if (prefs.CurrentAdwardShowId() < prefs.AdwardsLastId()) return true;
  if (prefs.IsActivityTutorialDialog("KitchenVisitorGameScreenButton") || !meta::DailyLevelData::IsOpen()) return false;
  const meta::DailyLevelInfo order = meta::DailyLevelData::Instance().GenerateTasksIfNeed();
  if (order.IsAvailableNextStep()) return true;
  // A finished order brings the badge back once the next visitor is due.
  frame::TimerController::Instance().RemoveTimer(_attentionTimer);
  // The earlier timer is removed first, so repeated calls to ReInit leave one running and not
  // several.
  _attentionTimer = frame::TimerController::Instance().PlayTimer(this, "attention_daily_level", order.FinishDateTime,
                                                                 [this](int64_t left) {
                                                                   // Calls with time still left, or exactly zero, are
                                                                   // ignored; the badge comes back on the first
                                                                   // negative value.
                                                                   if (left >= 0) return;
                                                                   _attentionTimer = nullptr;
                                                                   ShowOrHideAttention(true);
                                                                 });
  return false;
}

void KitchenButtonView::ShowOrHideAttention(bool isShown) {
  _sequence.Kill();
  // Must be active before it grows. When hiding, the node is switched off only after the shrink
  // has finished, or it would vanish at once.
  if (isShown) attention->SetActive(true);
  _sequence =
      tween::Scale(attention, isShown ? 1 : 0, kBadgeSeconds).SetEase(Ease::OutBack).OnComplete(this, [this, isShown] {
        attention->SetActive(isShown);
      });
}

void KitchenButtonView::OnClick() {
  BaseButtonView::OnClick();
  frame::Services().GameController().KitchenOnClick(_isActiveVisitor);
}

void KitchenButtonView::DisableCurrentReminderVisitor() {
  buttonVisitorsView->DisableCurrentReminderVisitor();
  // Reset by hand, so that a later click does not report a visitor who has been dismissed.
  _isActiveVisitor = false;
}

}  // namespace morvane::puzzle
