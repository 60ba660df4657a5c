/*
 * Spells out a queued word by moving a glowing plume over the pizza's letters in a loop. Words go
 * into _words first, then Play shows the plume and Trace builds the sequence for the word at the
 * front. RemoveWord takes a word out and traces the next, and StopTutorial hides the plume when
 * none is left. _sequence holds the one running animation, so each method that starts another
 * kills the old one first.
 */
#include "dialogs/tutorials/tutorials_manager.h"
#include "engine/gfx/image.h"
#include "engine/tween/tweens.h"
#include "frame/registry/manager_singletons.h"
#include "puzzle/flow/game_controller.h"
#include "puzzle/grid/salver_words.h"
#include "puzzle/platter/letter_select_view.h"
#include "puzzle/platter/platter.h"
#include "puzzle/screen/game_screen.h"
#include "puzzle/state/level_state.h"
#include "ui/theme.h"

namespace morvane::dialogs {
namespace {

constexpr float kFadeSeconds = 0.15f;
constexpr Vec2 kPlumeSize{150, 150};
constexpr float kSparkleSize = 56;
constexpr float kFullTurn = 360;
constexpr float kSparkleTurnSeconds = 2;

puzzle::Platter& ThePlatter() { return *frame::Services().GameController().Screen().platter; }

}  // namespace

void TutorialPizzaLetters::OnCreate() {
  Node& plume = GetNode().AddChild("Plume", Placement{}.Sized(kPlumeSize.x, kPlumeSize.y));
  Image& glow = plume.Add<Image>("ui/glow");
  glow.SetColor(ui::Cheese.light);
  glow.SetBlend(Blend::Additive);
  Node& sparkle = plume.AddChild("Sparkle", Placement{}.Sized(kSparkleSize, kSparkleSize));
  sparkle.Add<Image>("ui/sparkle");
  tween::RotateBy(sparkle, kFullTurn, kSparkleTurnSeconds).SetEase(Ease::Linear).SetLoops(-1);
  // SetEnable goes through _plume, so the node has to be stored before the plume is switched off.
  _plume = plume;
  SetEnable(false);
}

void TutorialPizzaLetters::InitAndPlayTutorial() {
  TutorialPizzaLetters& tutorial = frame::Services().TutorialsManager().GetTutorialPizzaLetters();
  tutorial.SetWordsAndPositionsLetters();
  tutorial.Play();
}

// Queues the words not yet solved, in level order. They are appended, so words already in the
// queue keep their place in front.
void TutorialPizzaLetters::SetWordsAndPositionsLetters() {
  const puzzle::LevelState& level = puzzle::Platter::Level();
  for (int index = 0; index < level.LevelDescription->CountWords(); ++index) {
    if (!level.SalverWords.IsSuccessWord(index)) _words.push_back(level.LevelDescription->Words[index].Letters);
  }
}

void TutorialPizzaLetters::SetWordsAndPositionsLetters(const std::u32string& word) { _words.push_back(word); }

void TutorialPizzaLetters::SetEnable(bool enable) {
  _enable = enable;
  _plume->SetActive(enable);
}

void TutorialPizzaLetters::Play() {
  if (_words.empty()) return;
  if (!_enable) SetEnable(true);
  Trace();
}

void TutorialPizzaLetters::Trace() {
  const puzzle::Platter& platter = ThePlatter();
  std::u32string letters;
  // The string has one character per view, so an index found in it by TraceOrder is also an index
  // into LettersViews.
  for (const puzzle::LetterSelectView* letter : platter.LettersViews) letters += letter->Character();
  std::vector<Vec2> path;
  for (const int index : TraceOrder(_words.front(), letters)) {
    path.push_back(platter.LettersViews[index]->GetNode().WorldPosition());
  }
  // Killed before the empty check, so a word with no letter on the pizza doesn't leave the
  // previous trace running.
  _sequence.Kill();
  if (path.empty()) return;
  _plume->SetWorldPosition(path.front());
  _plume->SetAlpha(0);
  // Counts points, not the gaps between them: four letters take four times kSecondsPerLetter.
  const float travel = static_cast<float>(path.size()) * kSecondsPerLetter;
  _sequence =
      Timeline(this)
          .Append(tween::Fade(_plume, 1, kFadeSeconds))
          .Append(tween::Path(_plume, path, travel, tween::PathType::Linear).SetEase(Ease::InOutQuad))
          .Append(tween::Fade(_plume, 0, kFadeSeconds))
          .InsertCallback(travel + kRestSeconds, [this, start = path.front()] { _plume->SetWorldPosition(start); })
          .SetLoops(-1);
}

// Removing a word from the middle of the queue also restarts the trace at the front one; a word
// that isn't queued leaves it alone.
void TutorialPizzaLetters::RemoveWord(const std::u32string& word, bool ignoreEnable) {
  if (!_enable && !ignoreEnable) return;
  if (const auto found = std::ranges::find(_words, word); found != _words.end()) {
    _words.erase(found);
    if (!_words.empty()) Trace();
  }
  if (_words.empty()) StopTutorial();
}

// Only fades the plume out: _enable and _words stay as they are, so a later Play traces the same
// word again.
void TutorialPizzaLetters::PauseTutorial() {
  if (!_enable) return;
  _sequence.Kill();
  _sequence = tween::Fade(_plume, 0, kFadeSeconds);
}

void TutorialPizzaLetters::StopTutorial() {
  if (!_enable) return;
  SetEnable(false);
  _words.clear();
  _sequence.Kill();
}

}  // namespace morvane::dialogs
