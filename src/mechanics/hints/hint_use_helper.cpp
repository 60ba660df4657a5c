#include "mechanics/hints/hint_use_helper.h"

#include "dialogs/host/dialog_controller.h"
#include "frame/storage/game_settings.h"
#include "mechanics/hints/hint_button_view.h"
#include "presentation/audio/audio_manager.h"
#include "puzzle/state/game_state_process.h"

namespace morvane::mechanics::HintUseMechanicHelper {

void UseIfAvailable(BaseHintButtonView& button) {
  presentation::AudioManager::Play(presentation::SoundType::BSettingsOther);
  if (!Play().GameActivity() || dialogs::Host().ActivityDialog()) return;
  Views cells = ClosedCells();
  if (cells.empty()) return;

  const int cost = button.Cost();
  const int amountFree = button.AmountFree();
  // TODO(tutorials): HintTutorialsHelper::StopTutorials().
  if (amountFree <= 0 && frame::GameSettings::Instance().LocaleData.CoinsData.Amount() - cost < 0) {
    // TODO(store): ShowStoreDialog(), without a callback.
    return;
  }
  // TODO(cloud): StateGameController::SaveGameState() with the progress as it is now.
  button.PlayClickAnimation();
  button.Use(std::move(cells), false);
  // TODO(ads): after a letter hint, HintUseMechanicHelper::ShowVideoAdsDialog() may offer a video, with the chance of
  // MvRewardedOfferProb (MvRewardedOfferProbPremium without advertisements).
}

}  // namespace morvane::mechanics::HintUseMechanicHelper
