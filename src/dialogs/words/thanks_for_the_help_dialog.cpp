/*
 * Opens the dialog through the host; ReInit then starts the chef's animation, registers the
 * caller's action for the end of the closing and plays the notification sound.
 */
#include "dialogs/words/thanks_for_the_help_dialog.h"

#include "dialogs/host/dialog_controller.h"
#include "engine/rig/rig.h"
#include "presentation/audio/audio_manager.h"

namespace morvane::dialogs {

using presentation::AudioManager;
using presentation::SoundType;

void ShowThanksForTheHelpDialog(Action finish) { Host().Open(&ThanksForTheHelpDialog::ReInit, std::move(finish)); }

void ThanksForTheHelpDialog::ReInit(Action closeAction) {
  chef->Play("like");
  // Queued behind "like", so the idle loop follows the gesture and does not replace it.
  chef->Queue("like_idle", Rig::Repeat::Loop);
  EventCloseFinish.Subscribe(this, std::move(closeAction));
  AudioManager::Play(SoundType::PopUpNotification, true);
}

void ThanksForTheHelpDialog::ContinueTheGame() { CloseByButton(SoundType::BSettings); }

}  // namespace morvane::dialogs
