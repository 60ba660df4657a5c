// The commands of ApplicationController that open windows for several screens.
#include "dialogs/gifts/description_reward_dialog.h"
#include "dialogs/messages/beggar_dialog.h"
#include "dialogs/messages/universal_dialog.h"
#include "frame/startup/application_controller.h"
#include "frame/startup/feedback.h"
#include "presentation/audio/audio_manager.h"

namespace morvane::frame {

using presentation::AudioManager;
using presentation::SoundType;

void ApplicationController::ShowBeggar(analytics::OpenDialogRateUsReportEvent::RateType rateType, Action finish) {
  dialogs::ShowBeggarDialog(rateType, [](int starIndex) { OnRated(starIndex); }, nullptr, std::move(finish));
}

void ApplicationController::ShowFlyMoneyDialog(int countMoney, Action finish,
                                               dialogs::UniversalDialogTypesConfig::TypeDialog type) {
  dialogs::ShowUniversalDialog(type, countMoney, std::move(finish));
}

void ApplicationController::ShowDialogReward(meta::RewardType rewardType) {
  AudioManager::Play(SoundType::BSettingsOther, true);
  dialogs::ShowDescriptionRewardDialog(rewardType);
}

}  // namespace morvane::frame
