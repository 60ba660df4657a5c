/*
 * Shuffles the letters on the platter and runs the button that asks for it. A tap locks the button
 * and calls the mechanic, which reorders the platter's own list, then moves each letter to the
 * centre and out to the place of its new index. Two locks work together: the button's flag stops
 * further taps, and the platter's BlockMix stops a second shuffle from elsewhere. Both are
 * released at the end of the timeline.
 */
#include "mechanics/board/mix_platter_letters_logic_mechanic.h"
#include "frame/registry/manager_singletons.h"

#include "analytics/reports/hint_reports.h"
#include "dialogs/tutorials/tutorials_manager.h"
#include "engine/gfx/image.h"
#include "engine/tween/tweens.h"
#include "engine/util/random.h"
#include "frame/storage/prefs.h"
#include "frame/util/common_util.h"
#include "frame/world/town.h"
#include "mechanics/board/board_access.h"
#include "presentation/audio/audio_manager.h"
#include "puzzle/mechanics/puzzle_signals.h"
#include "puzzle/platter/letter_select_view.h"
#include "puzzle/platter/platter.h"
#include "puzzle/state/game_state_process.h"
#include "remote/config/remote_configs_manager.h"

namespace morvane::mechanics {
namespace {

using presentation::AudioManager;
using presentation::SoundType;

constexpr float kWobbleDegrees = 10;
constexpr float kWobbleSeconds = 0.0875f;
// There and back counts as two loops, so the wobble takes 8 times 0.0875, or 0.7 seconds. It ends
// upright just as the settling tilt starts at kSettleAt.
constexpr int kWobbles = 4;
constexpr float kGatherSeconds = 0.3f;
// The letters are gathered at 0.3, rest for 0.1 and reach their new places at 0.7. Change these
// times together, or two moves of one letter will overlap.
constexpr float kSpreadAt = 0.4f;
constexpr float kSettleAt = 0.7f;
// The letters come to rest up to this many degrees askew.
constexpr int kMostTilt = 5;
constexpr float kSpinSeconds = 0.5f;

}  // namespace

void MixPlatterLettersButtonView::OnCreate() {
  BaseButtonView::OnCreate();
  // The button stays hidden until ReInit, called as a level opens, has compared the level with the
  // configured start.
  GetNode().SetActive(false);
}

void MixPlatterLettersButtonView::ReInit(frame::Town& town) {
  SetActiveState(town.MinGlobalLevel() + town.LocalCurrentLevel() >= remote::Config().MvShuffleStartLvl.Value());
}

void MixPlatterLettersButtonView::OnClick() {
  if (_isMixing) return;
  BaseButtonView::OnClick();
  // This must be set before the call, because a refused shuffle runs the callback at once; set
  // afterwards, the flag would stay on and the button would take no more taps.
  _isMixing = true;
  frame::Services().Get<MixPlatterLettersLogicMechanic>().UseIfAvailable(
      WhileAlive(this, [this] { _isMixing = false; }));
}

void MixPlatterLettersButtonView::PlayClickAnimation() {
  if (!icon) return;
  Node& arrows = icon->GetNode();
  tween::KillAll(arrows);
  // The spin is relative, so one cut short by a new tap would otherwise leave the arrows askew for
  // good.
  arrows.SetRotation(0);
  tween::RotateBy(arrows, -360, kSpinSeconds).SetEase(Ease::InOutQuad);
}

void MixPlatterLettersLogicMechanic::UseIfAvailable(Action finish) {
  // A refusal still calls `finish`, so a caller that waits for it is never left hanging. The
  // button doesn't spin then.
  if (!Play().GameActivity() || _platter.BlockMix) return Call(finish);
  _button.PlayClickAnimation();
  _platter.BlockMix = true;
  // The plume would trace letters that are on their way elsewhere; it starts again on the new places.
  dialogs::TutorialPizzaLetters& plume = frame::Services().TutorialsManager().GetTutorialPizzaLetters();
  // Remembered for the end of the timeline, so that a plume that was off is not switched on by a
  // shuffle.
  const bool isPlume = plume.Enable();
  if (isPlume) {
    plume.PauseTutorial();
    plume.SetEnable(false);
  }
  analytics::ClickShuffleReportEvent::Send(Level());
  AudioManager::Play(SoundType::BMix);
  AudioManager::Play(SoundType::SfxMix);

  std::vector<puzzle::LetterSelectView*>& letters = _platter.LettersViews;
  frame::Logic::SortRandom(letters, true);
  Timeline timeline(this);
  for (size_t i = 0; i < letters.size(); ++i) {
    puzzle::LetterSelectView& letter = *letters[i];
    // Index, place in the list and slot on the platter must agree, so the index is rewritten after
    // the reordering. There must be at least as many slots as letters.
    letter.SetIndex(static_cast<int>(i));
    // A remainder of 0 gives -5 degrees and one of 10 gives 5.
    const float tilt = static_cast<float>(static_cast<int>(Random::Shared().Next() % (2 * kMostTilt + 1)) - kMostTilt);
    timeline
        .Insert(0, tween::Rotate(letter, -kWobbleDegrees, kWobbleSeconds)
                       .SetLoops(2 * kWobbles, LoopType::Yoyo)
                       .SetEase(Ease::InOutSine))
        .Insert(0, tween::Move(letter, {}, kGatherSeconds))
        .Insert(kSpreadAt, tween::Move(letter, _platter.CommonLettersVectors[i], kGatherSeconds))
        .Insert(kSettleAt, tween::Rotate(letter, tilt, kWobbleSeconds));
  }
  // The lock goes first and `finish` last, so a caller may ask for another shuffle from within
  // `finish`.
  timeline.AppendCallback([this, isPlume, finish = std::move(finish)] {
    _platter.BlockMix = false;
    if (isPlume) frame::Services().TutorialsManager().GetTutorialPizzaLetters().Play();
    Call(finish);
  });
  // The list already has its new order here, though the letters have yet to travel.
  puzzle::Signals().Shuffled.Raise();
  frame::Prefs::Instance().SetActivityTutorialDialog("Shuffle", false);
}

}  // namespace morvane::mechanics
