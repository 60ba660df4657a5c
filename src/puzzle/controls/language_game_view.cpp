/*
 * Slides the language flag button in and out of sight and keeps its flag in step with the current
 * language. ReInit decides whether the level has the button and parks it hidden; Show, ShowMoment
 * and Hide then work from there. They share one slide tween, and the button moves while the node
 * itself stays put.
 */
#include "puzzle/controls/language_game_view.h"

#include "dialogs/host/dialog_controller.h"
#include "engine/tween/tweens.h"
#include "frame/localization/language_controller.h"
#include "frame/registry/manager_singletons.h"
#include "frame/storage/prefs.h"
#include "puzzle/controls/flag_view.h"
#include "ui/box.h"

namespace morvane::puzzle {
namespace {

using Host = dialogs::DialogController;

constexpr float kHiddenY = -205;

frame::Language CurrentLanguage() { return frame::Prefs::Instance().CurrentLanguage(); }

}  // namespace

void LanguageGameView::OnCreate() {
  button = &ui::Box(this).RoundButton({.name = "LanguageButton", .at = ui::Fill(), .onClick = [] {
                                         frame::Services().LanguageController().ChangeLanguageInGame();
                                       }});
  flagView = &ui::Box(button->Face()).Add<FlagView>({.name = "Flag", .at = ui::Center(1, 4), .size = {52, 50}});
  GetNode().SetActive(false);
}

Task<> LanguageGameView::AwakeCall(frame::BreakerHelper& breaker) {
  // Changes the skin without starting the waving again, which Show does.
  frame::Services().LanguageController().ChangeLanguageEvent.Subscribe(this,
                                                                       [this] { flagView->Show(CurrentLanguage()); });
  co_await breaker.Await();
}

void LanguageGameView::ReInit(bool isShown) {
  // A slide left from the last level would otherwise move the button out of its parked place.
  _slide.Kill();
  GetNode().SetActive(isShown);
  button->GetNode().SetY(kHiddenY);
  button->GetNode().SetAlpha(0);
}

void LanguageGameView::ShowMoment() {
  Show();
  // Finishes the slide that Show has just made, so both ways end in the same state.
  _slide.Complete();
}

void LanguageGameView::Show() {
  if (!GetNode().IsActive()) return;
  flagView->ShowAndPlayIdle(CurrentLanguage());
  _slide.Kill();
  _slide = Timeline(this)
               .Append(tween::MoveY(button, 0, Host::kShowDuration).SetEase(Host::ShowAnimationCurve()))
               .Join(tween::Fade(button, 1, Host::kShowDuration));
}

void LanguageGameView::Hide() {
  if (!GetNode().IsActive()) return;
  // Stops a showing that is still under way, so the two slides do not fight over position and
  // alpha.
  _slide.Kill();
  _slide = Timeline(this)
               .Append(tween::MoveY(button, kHiddenY, Host::kHideDuration).SetEase(Host::kHideEase))
               .Join(tween::Fade(button, 0, Host::kHideDuration).SetEase(Host::kHideEase));
}

}  // namespace morvane::puzzle
