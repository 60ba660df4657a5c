#include "meta/daily/daily_level_suggest_dialog.h"

#include "analytics/reports/kitchen_reports.h"
#include "dialogs/host/dialog_controller.h"
#include "dialogs/start/dialog_helper.h"
#include "frame/registry/manager_singletons.h"
#include "frame/storage/game_settings.h"
#include "frame/storage/prefs.h"
#include "frame/timers/timer_controller.h"
#include "frame/timers/timer_text_view.h"
#include "frame/world/countries.h"
#include "meta/daily/daily_level_data.h"
#include "meta/daily/order_views.h"
#include "meta/kitchen/visitors_view.h"
#include "presentation/audio/audio_manager.h"
#include "puzzle/flow/game_controller.h"

namespace morvane::meta {
namespace {

using presentation::AudioManager;
using presentation::SoundType;

constexpr float kHelloAt = 0.5f;
// Beside the visitor's face, and no higher than its hat, which keeps below the top bar.
constexpr Vec2 kSpeechBeside{60, 170};

}  // namespace

void ShowDailyLevelSuggestDialog() { dialogs::Host().Open(&DailyLevelSuggestDialog::ReInit); }

void DailyLevelSuggestDialog::ReInit() {
  EventCloseFinish.Unsubscribe(this);
  EventCloseFinish.Subscribe(this, [this] { OnCloseFinish(); });
  _isBlockedCook = false;
  SetReactionPlayer(true);
  _dailyLevelInfo = DailyLevelData::Instance().GenerateTasksIfNeed();
  visitorsView->ReInit(_dailyLevelInfo, false, VisitorView::AnimationType::Idle);
  // In the window the visitor stands in its place from the start, looking over the paper.
  visitorsView->CurrentVisitor().ReInit(true, VisitorView::AnimationType::Idle);
  // Over the window there is no room above the visitor's head, so it speaks to the side.
  visitorsView->DialogVisitorView().GetNode().SetPosition(kSpeechBeside);
  UpdateDialogSize();
  ordersView->ReInit(true, _dailyLevelInfo);
  RestartTimer();
  analytics::DailyLevelSuggestDialogShowReportEvent::Send(_dailyLevelInfo);
}

void DailyLevelSuggestDialog::Show() {
  AudioManager::Play(SoundType::MvPopUpOrderIn, true);
  Dialog::Show();
  // The greeting waits for the window to be there.
  visitorsView->DialogVisitorView().PlayHello(kHelloAt);
}

void DailyLevelSuggestDialog::UpdateDialogSize() {
  const int extraRows = std::max(0, static_cast<int>(_dailyLevelInfo.Elements.size()) - kMinCountStartChangeHeight);
  frame->SetHeight(kDefaultHeight + OrderView::kHeight * static_cast<float>(extraRows));
}

void DailyLevelSuggestDialog::RestartTimer() {
  frame::TimerController::Instance().RemoveTimer(_timer);
  _timer = frame::TimerController::Instance().PlayTimer(this, DailyLevelInfo::kTimerKey, _dailyLevelInfo.FinishDateTime,
                                                        [this](int64_t secondsLeft) {
                                                          timerTextView->UpdateTimer(secondsLeft);
                                                          if (secondsLeft >= 0) return;
                                                          // The visitor has gone: there is nothing left to offer.
                                                          OnCloseFinish();
                                                          Close(false);
                                                        });
}

void DailyLevelSuggestDialog::OnClickCook() {
  if (dialogs::Host().IsProcessing()) return;
  analytics::DailyLevelSuggestDialogClickReportEvent::Send(_dailyLevelInfo, true);
  StartDailyLevel();
  Close(false);
}

void DailyLevelSuggestDialog::StartDailyLevel() {
  if (std::exchange(_isBlockedCook, true)) return;
  AudioManager::Play(SoundType::BPizza, true);
  frame::Prefs::Instance().SetActivityTutorialDialog("KitchenDailyLevelFirstGenerateTasks", false);
  // The player met the visitor here, so the kitchen shows it without its entrance.
  frame::GameSettings::Instance().LocaleDataBase.FirstStepShowVisitorDailyLevelData.SetValue(false);
  puzzle::GameController& game = frame::Services().GameController();
  game.CancelCurrentFinishStartGameProcess();
  game.StartDailyLevelFromGameScreen();
  AudioManager::PlayGameMusic(frame::Countries::Instance().CurrentTown());
}

void DailyLevelSuggestDialog::OnReject() {
  dialogs::DailyLevelSuggestDialogHelper::ClearSuggestDialogCooldown();
  analytics::DailyLevelSuggestDialogClickReportEvent::Send(_dailyLevelInfo, false);
  Close(false);
}

void DailyLevelSuggestDialog::OnCloseFinish() {
  visitorsView->DialogVisitorView().Stop(false);
  frame::TimerController::Instance().RemoveTimer(_timer);
  _timer = nullptr;
}

}  // namespace morvane::meta
