#include "puzzle/controls/kitchen_button_view.h"

#include "engine/tween/tweens.h"
#include "frame/storage/prefs.h"
#include "frame/world/town.h"
#include "puzzle/flow/game_controller.h"
#include "ui/box.h"

namespace morvane::puzzle {
namespace {

constexpr float kBadgeSeconds = 0.3f;
constexpr float kWobbleDelay = 0.5f;
constexpr float kWobbleDegrees = -15;
constexpr float kWobbleSeconds = 1;

}  // namespace

void KitchenButtonView::OnCreate() {
  BaseButtonView::OnCreate();
  attention =
      &ui::Box(Face())
           .Image({.name = "Attention", .sprite = "game/attention", .at = ui::TopRight(10, 12), .size = {34, 34}})
           .GetNode();
  attention->SetScale(0);
  attention->SetActive(false);
  // TODO(kitchen): add the ButtonVisitorsView. While it shows a visitor, set _isActiveVisitor and, unless it is a daily
  // level, fade the icon and the badge out over 0.5 s.
}

void KitchenButtonView::ReInit(frame::Town& town) {
  const bool isDaily = town.TownTypeValue() == frame::Town::TownType::DailyLevel;
  // TODO(kitchen): ButtonVisitorsView::CancelReminderAnim(isDaily) and DisableAll(isDaily); unless isDaily, its ReInit.
  const bool isWanted = !isDaily && IsAttentionWanted();
  ShowOrHideAttention(isWanted);
  if (!isWanted) return;
  _sequenceRotation.Kill();
  icon->GetNode().SetRotation(0);
  _sequenceRotation = tween::PunchRotation(icon, kWobbleDegrees, kWobbleSeconds).SetDelay(kWobbleDelay);
}

bool KitchenButtonView::IsAttentionWanted() {
  const frame::Prefs& prefs = frame::Prefs::Instance();
  // TODO(daily): once the tutorial KitchenVisitorGameScreenButton is over, also while the daily order is unfinished.
  // When it is finished, run the timer "attention_daily_level" to its end, and show the badge at -1.
  return prefs.CurrentAdwardShowId() < prefs.AdwardsLastId();
}

void KitchenButtonView::ShowOrHideAttention(bool isShown) {
  _sequence.Kill();
  if (isShown) attention->SetActive(true);
  _sequence =
      tween::Scale(attention, isShown ? 1 : 0, kBadgeSeconds).SetEase(Ease::OutBack).OnComplete([this, isShown] {
        attention->SetActive(isShown);
      });
}

void KitchenButtonView::OnClick() {
  BaseButtonView::OnClick();
  frame::Services().GameController().KitchenOnClick(_isActiveVisitor);
}

void KitchenButtonView::DisableCurrentReminderVisitor() {
  // TODO(kitchen): ButtonVisitorsView::DisableCurrentReminderVisitor().
}

}  // namespace morvane::puzzle
