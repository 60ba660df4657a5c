/*
 * Handles a tap on a hint button, from the first checks to the offer of a video. UseIfAvailable
 * passes the closed cells to the button's own Use once the tap is allowed and can be paid for.
 * ShowVideoAdsDialog may follow a letter hint, and opens one more letter through HintLogicMechanic
 * when the video succeeds. Both simply return when a condition fails, so callers get no sign of
 * it.
 */
#include "mechanics/hints/hint_use_helper.h"

#include "dialogs/ads/video_advertising_dialog.h"
#include "dialogs/host/dialog_controller.h"
#include "dialogs/tutorials/tutorials_manager.h"
#include "economy/ads/ads_presenter.h"
#include "engine/util/clock.h"
#include "engine/util/random.h"
#include "frame/registry/manager_singletons.h"
#include "frame/startup/store_entry.h"
#include "frame/storage/game_settings.h"
#include "frame/storage/prefs.h"
#include "mechanics/hints/hint_button_view.h"
#include "mechanics/hints/hint_logic_mechanic.h"
#include "presentation/audio/audio_manager.h"
#include "puzzle/state/game_state_process.h"
#include "remote/cloud/state_game_controller.h"
#include "remote/config/remote_configs_manager.h"

namespace morvane::mechanics::HintUseMechanicHelper {
namespace {

constexpr int kPercent = 100;

}  // namespace

void UseIfAvailable(BaseHintButtonView& button) {
  presentation::AudioManager::Play(presentation::SoundType::BSettingsOther);
  if (!Play().GameActivity() || dialogs::Host().ActivityDialog()) return;
  Views cells = ClosedCells();
  if (cells.empty()) return;

  const int cost = button.Cost();
  const int amountFree = button.AmountFree();
  frame::Services().TutorialsManager().GetHintTutorialsHelper().StopTutorials();
  // A free hint is enough by itself. Without one, 90 coins against a cost of 100 leave -10 and
  // lead to the store, while exactly 100 leave 0 and go on.
  if (amountFree <= 0 && frame::GameSettings::Instance().LocaleData.CoinsData.Amount() - cost < 0) {
    // Nothing is charged: the store opens instead.
    frame::OpenStore(frame::StoreOpenFrom::Hint);
    return;
  }
  frame::Services().StateController().SaveGameState();
  button.PlayClickAnimation();
  button.Use(std::move(cells), false);
  if (button.Mechanic() == puzzle::Mechanic::Hint) ShowVideoAdsDialog();
}

void ShowVideoAdsDialog() {
  if (!economy::IsRewardedLoaded()) return;
  const auto pause = TimeSpan::FromMinutes(remote::Config().MvPauseStoreVideo.Value());
  if (Clock::Now() < frame::Prefs::Instance().VideoTime() + pause) return;
  const bool isActivityAds = frame::GameSettings::Instance().LocaleData.ActivityAdsData.IsActivityAds();
  const int chance = isActivityAds ? remote::Config().MvRewardedOfferProb.Value()
                                   : remote::Config().MvRewardedOfferProbPremium.Value();
  // Draws run from 0 to 99, so a chance of 30 passes for 0 to 29, a chance of 0 never passes and
  // one of 100 always does.
  if (Random::Shared().Range(0, kPercent) >= chance) return;
  // The success opens a letter for free, as the remote strategies choose.
  dialogs::ShowVideoAdversingDialog(
      [] {
        // Looked up when the video has succeeded, not when it is offered, and tested because the
        // mechanic may be gone by then.
        auto* hints = frame::Services().Find<HintLogicMechanic>();
        if (hints) hints->UseHint(true, hints->HintLetterButton().GetNode().WorldPosition(), true, false);
      },
      {});
}

}  // namespace morvane::mechanics::HintUseMechanicHelper
