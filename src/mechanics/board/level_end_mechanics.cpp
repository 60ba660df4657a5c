/*
 * Draws the two grid effects that close a level. While a single word is left, its cells take a
 * state and then pulse in reading order on one timeline, and closing the level takes that state
 * off again. The second effect scales the whole grid in a wave, line by line, and returns its end
 * time so that a caller can wait for it.
 */
#include "mechanics/board/level_end_mechanics.h"
#include "puzzle/grid/letter_view.h"

#include "engine/tween/tweens.h"
#include "mechanics/board/board_access.h"
#include "mechanics/board/board_rules.h"
#include "puzzle/grid/salver_words.h"

namespace morvane::mechanics {
namespace {

using puzzle::LetterView;
using State = puzzle::StateViewHelper::State;

constexpr float kDelayShowLastWord = 0.5f;
constexpr float kPulseScale = 1.1f;
constexpr float kPulseSeconds = 0.15f;
constexpr float kBetweenCells = 0.075f;

constexpr float kWaveStart = 0.6f;
constexpr float kWaveStep = 0.08f;
constexpr float kWaveHold = 0.05f;
constexpr float kWaveSeconds = 0.12f;
constexpr float kWaveScale = 1.2f;

}  // namespace

void LastWordLogicMechanic::UseIfLastWord() {
  const Views cells = AsViews(BoardRules::LastWord(AsCells(Grid().LetterViews())));
  // The first cell stands for the whole word: once it shows the state, later openings don't start
  // the pulse again.
  if (cells.empty() || cells.front()->IsCheckState(State::LastWord)) return;

  _highlight.Kill();
  _isHighlightStarted = false;
  Timeline timeline(this);
  timeline.InsertCallback(kDelayShowLastWord, [this] { _isHighlightStarted = true; });
  float at = kDelayShowLastWord;
  for (LetterView* cell : cells) {
    cell->AddState(State::LastWord, false);
    const Ref<LetterView> ref = *cell;
    timeline
        .InsertCallback(at,
                        [ref] {
                          if (ref) ref->ActivateState(State::LastWord);
                        })
        .Insert(at, tween::Scale(*cell, kPulseScale, kPulseSeconds))
        .Insert(at + kPulseSeconds, tween::Scale(*cell, 1, kPulseSeconds).SetEase(Ease::InQuad));
    // The next cell starts while this one is still growing: three cells start at 0.5, 0.575 and
    // 0.65 seconds, and each needs 0.3 to grow and shrink.
    at += kBetweenCells;
  }
  _highlight = timeline;
}

void LastWordLogicMechanic::CloseLevel(float delay, bool /*isCompleteGame*/) {
  // A highlight still in its opening delay is dropped, while one already pulsing may finish, so no
  // cell stays enlarged.
  if (!_isHighlightStarted) _highlight.Kill();
  tween::After(this, std::max(delay, 0.f), [] {
    for (LetterView* cell : Grid().LetterViews()) {
      if (cell->IsCheckState(State::LastWord)) cell->RemoveState(State::LastWord);
    }
  });
}

float FinishLevelAnimationLogicMechanic::PlayAnimation(float delay) {
  Views cells = Grid().LetterViews();
  // Cells of one line must be neighbours here, because the loop adds a step at each change of
  // line. The list is a copy, so the grid keeps its own order.
  std::ranges::stable_sort(cells, {}, &LetterView::IndexLine);
  Timeline timeline(this);
  float at = delay + kWaveStart;
  // The first line is a change of line too.
  int line = std::numeric_limits<int>::min();
  float end = at;
  for (LetterView* cell : cells) {
    if (cell->IndexLine != line) {
      line = cell->IndexLine;
      at += kWaveStep;
    }
    timeline.Insert(at, tween::Scale(*cell, kWaveScale, kWaveSeconds).SetEase(Ease::InQuad))
        .Insert(at + kWaveSeconds + kWaveHold, tween::Scale(*cell, 1, kWaveSeconds));
    // With no delay the first line grows at 0.68 and is back at 0.97, and a second line ends at
    // 1.05. An empty grid returns the delay plus 0.6.
    end = at + 2 * kWaveSeconds + kWaveHold;
  }
  return end;
}

}  // namespace morvane::mechanics
