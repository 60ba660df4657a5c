// The commands of ApplicationController that open windows for several screens.
#include "analytics/reports/settings_tutorial_reports.h"
#include "dialogs/account/about_authors_dialog.h"
#include "dialogs/gifts/description_reward_dialog.h"
#include "dialogs/messages/beggar_dialog.h"
#include "dialogs/messages/universal_dialog.h"
#include "dialogs/settings/settings_dialog.h"
#include "frame/startup/application_controller.h"
#include "frame/startup/feedback.h"
#include "presentation/audio/audio_manager.h"

namespace morvane::frame {

using presentation::AudioManager;
using presentation::SoundType;

// The dialog only collects the star. OnRated then stops further asking and chooses between the
// store page and the mail, so changes to what a rating does belong there.
void ApplicationController::ShowBeggar(analytics::OpenDialogRateUsReportEvent::RateType rateType, Action finish) {
  dialogs::ShowBeggarDialog(rateType, [](int starIndex) { OnRated(starIndex); }, nullptr, std::move(finish));
}

void ApplicationController::ShowDialogReward(meta::RewardType rewardType) {
  AudioManager::Play(SoundType::BSettingsOther, true);
  dialogs::ShowDescriptionRewardDialog(rewardType);
}

void ApplicationController::AboutAuthorsDialogShow(Action finish) {
  // Sent before the window is requested, so the report counts requests to open it and says nothing
  // of how it was closed.
  analytics::OpenDialogAboutReportEvent::Send();
  AudioManager::Play(SoundType::BSettingsOther, true);
  dialogs::ShowAboutAuthorsDialog(std::move(finish));
}

void ApplicationController::ShowSettingDialog(bool isGameScreen, Action finishStayHere) {
  // The sound belongs to the command, so buttons on different screens get the same one and need
  // not play their own.
  AudioManager::Play(SoundType::BSettings, true);
  dialogs::ShowSettingsDialog(isGameScreen, std::move(finishStayHere));
}

}  // namespace morvane::frame
