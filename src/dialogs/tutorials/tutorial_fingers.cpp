/*
 * Animates a glove that shows the player where to tap. TutorialHand plays it over a position on
 * the board, once or in a loop, while TutorialAlternateLettering waits out a pause and then taps
 * one of two mode buttons, again and again until that button has been pushed. Each owns one glove
 * node, which hangs on its target while it plays and is brought home by StopAnimation or
 * StopTutorial. Stored flags and remote settings decide whether a timed or one-off glove starts.
 */
#include "dialogs/tutorials/tutorials_manager.h"
#include "engine/gfx/image.h"
#include "engine/io/http.h"
#include "engine/tween/tweens.h"
#include "frame/registry/manager_singletons.h"
#include "frame/storage/prefs.h"
#include "puzzle/flow/game_controller.h"
#include "puzzle/platter/first_level_tutorial_view.h"
#include "puzzle/platter/platter.h"
#include "puzzle/platter/selection_mode_switcher.h"
#include "puzzle/screen/game_screen.h"
#include "puzzle/state/level_state.h"
#include "remote/config/remote_configs_manager.h"

namespace morvane::dialogs {
namespace {

using frame::Prefs;

constexpr std::string_view kGlove = "effects/finger";
constexpr Vec2 kGloveSize{84, 105};
// The glove's fingertip is at its top left, so it stands below and right of what it touches.
constexpr Vec2 kTipOffset{30, -50};

constexpr float kHandDelay = 0.5f;
constexpr float kHandTapSeconds = 1.2f;
constexpr float kFadeSeconds = 0.3f;
constexpr float kPressDepth = 0.85f;

Node& AddGlove(Node& parent, std::string name) {
  Node& glove = parent.AddChild(std::move(name), Placement{}.Sized(kGloveSize.x, kGloveSize.y).Pivoted(0.3f, 0.85f));
  glove.Add<Image>(Sprite(kGlove));
  glove.SetActive(false);
  return glove;
}

// Presses twice: down and back up, in the time given.
Tween Tap(Node& glove, float seconds) {
  // Four equal steps, 0.3 seconds each for a total of 1.2. It ends at scale 1, so a loop starts
  // again from the same size.
  return Timeline(&glove)
      .Append(tween::Scale(glove, kPressDepth, seconds / 4).SetEase(Ease::InQuad))
      .Append(tween::Scale(glove, 1, seconds / 4))
      .Append(tween::Scale(glove, kPressDepth, seconds / 4).SetEase(Ease::InQuad))
      .Append(tween::Scale(glove, 1, seconds / 4));
}

puzzle::AlternativeEnterButtons& TapModeButtons() {
  return frame::Services().GameController().Screen().platter->SelectionModeSwitcher().Buttons();
}

}  // namespace

void TutorialHand::OnCreate() { _hand = AddGlove(GetNode(), "Glove"); }

void TutorialHand::PlayTutorial(Vec2 worldPosition, Node& parent) {
  if (!http::IsReachable() || !Prefs::Instance().IsTutorialInfoWordGameScreen() || _hand->IsActive()) return;
  if (!_isAvailable || puzzle::Platter::Level().CurrentLevel < remote::Config().MvStartLevelTutorialInfoWord.Value())
    return;
  PlayAnimation(worldPosition, parent, false);
  // Spent only after all the checks have passed, so a refused call leaves the glove for a later
  // one. The first-level loop does not use it up.
  _isAvailable = false;
}

void TutorialHand::PlayFirstLevelTutorial(Node& parent) { PlayAnimation(parent.WorldPosition(), parent, true); }

void TutorialHand::PlayAnimation(Vec2 worldPosition, Node& parent, bool isLoop) {
  _sequence.Kill();
  _hand->SetParent(parent, Keep::LocalPlace);
  _hand->BringToFront();
  _hand->SetWorldPosition(worldPosition);
  // The world position puts the glove on the spot; the offset is then added in the parent's own
  // units, so the glove must already hang there.
  _hand->SetPosition(_hand->Position() + kTipOffset);
  // Alpha and scale are set anew because the sequence killed above may have stopped halfway
  // through a fade or a press.
  _hand->SetAlpha(0);
  _hand->SetScale(1);
  // One pass takes 0.5 + 0.3 + 1.2 + 0.3 = 2.3 seconds, and the glove stays inactive through the
  // first 0.5. A loop count of -1 repeats until StopAnimation or the next play.
  _sequence = Timeline(this)
                  .AppendInterval(kHandDelay)
                  .AppendCallback([this] { _hand->SetActive(true); })
                  .Append(tween::Fade(_hand, 1, kFadeSeconds))
                  .Append(Tap(*_hand, kHandTapSeconds))
                  .Append(tween::Fade(_hand, 0, kFadeSeconds).SetEase(Ease::OutQuad))
                  .AppendCallback([this] { _hand->SetActive(false); })
                  .SetLoops(isLoop ? -1 : 1);
}

void TutorialHand::StopAnimation() {
  _sequence.Kill();
  _hand->SetActive(false);
  // Back home, so that the glove does not go with a board that is cleared.
  _hand->SetParent(GetNode(), Keep::LocalPlace);
}

bool TutorialAlternateLettering::CheckIfTutorialAvailable() {
  return puzzle::SelectionModeSwitcher::ClickSelectionMode() && remote::Config().MvAlternateLetteringIsActive.Value();
}

bool TutorialAlternateLettering::CheckIfAllTutorialsUsed() {
  return Prefs::Instance().ClickSelectionModeTutorialButtonPushed() &&
         Prefs::Instance().ClickSelectionModeCheckButtonPushed();
}

void TutorialAlternateLettering::OnCreate() { _finger = AddGlove(GetNode(), "Glove"); }

void TutorialAlternateLettering::PlayTimeTutorial(bool isWordExists) {
  const Prefs& prefs = Prefs::Instance();
  if (!CheckIfTutorialAvailable() || CheckIfAllTutorialsUsed()) return;
  // The two buttons are learned separately: the info button while there is no word, the check
  // button once there is one. Each has its own flag, which ends only its own glove.
  if (!isWordExists && prefs.ClickSelectionModeTutorialButtonPushed()) return;
  if (isWordExists && prefs.ClickSelectionModeCheckButtonPushed()) return;
  if (frame::Services().GameController().Screen().platter->FirstLevelTutorialView().IsActivity()) return;
  // A new call starts the pause over instead of leaving two timers running.
  _idle.Kill();
  const float pause = static_cast<float>(remote::Config().MvAlternateLetteringSecondsPauseTutorial.Value());
  _idle = tween::After(this, pause, [this, isWordExists] { Play(isWordExists); }).SetUnscaled();
}

void TutorialAlternateLettering::Play(bool isCheckButton) {
  // The next round is set up before this one plays, so the glove keeps coming back after each
  // pause, even when the button cannot be shown this time.
  PlayTimeTutorial(isCheckButton);
  const Ref<Node> button = isCheckButton ? TapModeButtons().checkButton : TapModeButtons().infoButton;
  if (!button || !button->IsActiveInTree()) return;
  // Settles a fade that is still running; an older fade-out could otherwise hide the glove just
  // after it is shown.
  _fade.Complete();
  _finger->SetParent(*button, Keep::LocalPlace);
  _finger->SetPosition(kTipOffset);
  _finger->SetAlpha(0);
  _finger->SetActive(true);
  _fade = Timeline(this)
              .Append(tween::Fade(_finger, 1, kFadeSeconds))
              .Append(Tap(*_finger, kHandTapSeconds))
              .AppendCallback([this] { StopTutorial(); });
}

void TutorialAlternateLettering::StopTutorial() {
  if (!_finger->IsActive()) return;
  _fade.Complete();
  _fade = Timeline(this).Append(tween::Fade(_finger, 0, kFadeSeconds)).AppendCallback([this] {
    // The glove goes home only when it has faded out, so it is not seen jumping off the button.
    _finger->SetActive(false);
    _finger->SetParent(GetNode(), Keep::LocalPlace);
  });
}

// Stops the waiting only. A glove already on screen plays on until StopTutorial.
void TutorialAlternateLettering::StopTutorialTime() { _idle.Kill(); }

}  // namespace morvane::dialogs
