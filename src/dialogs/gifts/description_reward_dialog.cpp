/*
 * Fills the souvenir window for one reward type and runs its glow. Set writes the country's texts,
 * gives the rig its souvenir and starts a pulse without end, which Clear stops when the window has
 * closed.
 */
#include "dialogs/gifts/description_reward_dialog.h"

#include "analytics/reports/dialog_reports.h"
#include "dialogs/host/dialog_controller.h"
#include "engine/rig/rig.h"
#include "engine/tween/tweens.h"
#include "engine/util/random.h"
#include "frame/world/countries.h"
#include "meta/souvenirs/reward_type.h"
#include "presentation/audio/audio_manager.h"
#include "ui/text.h"

namespace morvane::dialogs {
namespace {

constexpr float kDurationFade = 1.4f;
constexpr float kLeastAlpha = 0.3f;
constexpr float kMostAlpha = 0.6f;

}  // namespace

void ShowDescriptionRewardDialog(meta::RewardType rewardType) {
  Host().Open(&DescriptionRewardDialog::Set, rewardType);
}

void DescriptionRewardDialog::Set(meta::RewardType rewardType) {
  const auto& countries = frame::Countries::Instance().CountriesGame();
  // The number of the reward type is the index into the game's countries, so the two orders must
  // agree. The country's code then begins both text keys.
  const std::string code = countries.at(static_cast<size_t>(rewardType))->Code();
  ui::SetText(*titleText, code + "_description_title");
  ui::SetText(*bodyText, code + "_description_adward");

  reward->SetRig(meta::RewardRig(rewardType));
  reward->Loop("idle");
  _pulseAlpha = Random::Shared().Range(kLeastAlpha, kMostAlpha);
  // Full brightness is the start of the loop: down to a value between 0.3 and 0.6, then back, 2.8
  // seconds in all.
  glow->SetAlpha(1);
  Timeline(glow)
      .Append(tween::Fade(glow, _pulseAlpha, kDurationFade).SetEase(Ease::InOutSine))
      .Append(tween::Fade(glow, 1, kDurationFade).SetEase(Ease::InOutSine))
      .SetLoops(kForever);
  analytics::OpenDialogRewardDescReportEvent::Send(rewardType);
}

void DescriptionRewardDialog::Show() {
  presentation::AudioManager::Play(presentation::SoundType::PopUpSettings);
  Dialog::Show();
}

void DescriptionRewardDialog::Clear() {
  Dialog::Clear();
  // The pulse loops forever and would go on running on the hidden window.
  tween::KillAll(*glow);
}

}  // namespace morvane::dialogs
