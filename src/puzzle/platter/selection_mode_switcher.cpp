/*
 * Swaps the platter between swiping and tapping by hiding one set of buttons and showing the
 * other. The mode flag is static, so it can be read without an instance. The check and exit
 * buttons hand over to the platter and do not change the mode here themselves.
 */
#include "puzzle/platter/selection_mode_switcher.h"

#include "engine/scene/node.h"
#include "frame/registry/manager_singletons.h"
#include "frame/storage/prefs.h"
#include "presentation/audio/audio_manager.h"
#include "presentation/widgets/info_header.h"
#include "puzzle/platter/platter.h"
#include "remote/config/remote_configs_manager.h"

namespace morvane::puzzle {
namespace {

using frame::Prefs;
using presentation::AudioManager;
using presentation::SoundType;

// The tip of tapping stays up a little longer than its length alone would keep it.
constexpr float kTutorialExtraSeconds = 2.1f;

// All three must hold. The first allowed level is included: if it is 5, level 5 already has tap
// mode.
bool IsTapModeAllowed() {
  return remote::Config().MvAlternateLetteringIsActive.Value() && Prefs::Instance().ClickSelectionModeIsOn() &&
         Prefs::Instance().CurrentLevel() >= remote::Config().MvAlternateLetteringFirstLvl.Value();
}

}  // namespace

void SelectionModeSwitcher::SetClickSelectionMode(bool active) {
  // Switching off is never refused. A repeated switch on must stop here, since it would rebuild
  // the hidden list from buttons that are already inactive, and none of them would come back.
  if (active && (_clickSelectionMode || !IsTapModeAllowed())) return;
  // TODO(tutorials): when switching off, TutorialAlternateLettering.StopTutorialTime.
  buttons->GetNode().SetActive(active);
  SetSwipeButtonsActivity(!active);
  _clickSelectionMode = active;
  if (!active) {
    if (auto* infoHeader = frame::Services().Find<presentation::InfoHeader>()) infoHeader->HideMoment();
  }
}

void SelectionModeSwitcher::SetSwipeButtonsActivity(bool active) {
  if (!active) {
    _hiddenButtons = _swipeModeButtons;
    // Drops buttons that are gone or were already hidden by something else, so that leaving tap
    // mode does not show them.
    std::erase_if(_hiddenButtons, [](const Ref<Node>& button) { return !button || !button->IsActive(); });
  }
  for (const Ref<Node>& button : _hiddenButtons) {
    if (button) button->SetActive(active);
  }
}

void SelectionModeSwitcher::ShowTutorial() {
  frame::Services().InfoHeader().Show("click_selection_mode_tutorial", "alternate_lettering", kTutorialExtraSeconds);
  AudioManager::Play(SoundType::BSettingsOther, true);
  // TODO(tutorials): TutorialAlternateLettering.StopTutorial, and the first time also StopTutorialTime.
  Prefs::Instance().SetClickSelectionModeTutorialButtonPushed(true);
}

void SelectionModeSwitcher::PushCheckButton() {
  if (!Platter::GameActivity()) return;
  _platter.CheckWord(true);
  Prefs::Instance().SetClickSelectionModeCheckButtonPushed(true);
}

void SelectionModeSwitcher::PushExitButton() {
  AudioManager::Play(SoundType::BSettingsOther, true);
  _platter.CancelClickMode();
}

}  // namespace morvane::puzzle
