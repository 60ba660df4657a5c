/*
 * Looks the word up in the grid, then either fills a row with the strip's tiles or offers the word
 * to the book and, failing that, refuses it. The word is read from the strip at construction, so
 * later changes to the strip do not alter it. The state starts as accepted, and only the path for
 * words not found changes it. One angle is kept per kind of refusal, so the tiles, the grid's row
 * and a later Shake turn alike.
 */
#include "puzzle/platter/word_check.h"

#include "dialogs/tutorials/tutorials_manager.h"

#include "frame/registry/manager_singletons.h"
#include "mechanics/book/book_logic_mechanic.h"
#include "mechanics/book/book_manager.h"
#include "presentation/audio/audio_manager.h"
#include "puzzle/combo/combo_logic_mechanic.h"
#include "puzzle/mechanics/mechanics_manager.h"
#include "puzzle/platter/first_level_tutorial_view.h"
#include "puzzle/platter/platter.h"
#include "puzzle/platter/recruited_panel.h"
#include "puzzle/state/level_state.h"

namespace morvane::puzzle {
namespace {

// One setting shared by all checks; while it is empty, the combo is not endless.
std::function<bool()>& EndlessCombo() {
  static std::function<bool()> isEndless;
  return isEndless;
}

}  // namespace

void WordCheck::SetEndlessCombo(std::function<bool()> isEndless) { EndlessCombo() = std::move(isEndless); }

using Look = StateViewHelper::State;

WordCheck::WordCheck(Platter& platter, bool isExactWordPosition)
    : _platter(platter),
      _grid(Platter::Level().SalverWords),
      _isExactWordPosition(isExactWordPosition),
      _word(platter.RecruitedPanel().GetSalverSymbolsAsString()) {}

void WordCheck::Play() {
  const auto [indexWord, isAvailable] = FindRow();
  isAvailable ? Accept(indexWord) : NotFindWord(indexWord);
}

SalverWords::Match WordCheck::FindRow() const {
  const LevelDescription& level = *Platter::Level().LevelDescription;
  const SalverWords::Match own = _grid.GetIndexWord(_word);
  const bool mayTakeAnyRow =
      level.TypeLevel == TypeLevel::List && !_isExactWordPosition && level.CheckIfWordExists(_word);
  // The word's own match comes first. Another row is tried only in a list level, without exact
  // positions, and for a word that the level contains.
  return !own.isAvailable && mayTakeAnyRow ? _grid.GetIndexWordExactWordPosition(_word) : own;
}

void WordCheck::Accept(int indexWord) {
  mechanics::BookManager::Instance().AddWord(_word, false);
  _finding = _grid.SuccessWord(indexWord, _platter.RecruitedPanel().LettersForSalver());
  _platter.FirstLevelTutorialView().SuccessWord();
}

void WordCheck::NotFindWord(int indexWord) {
  // A negative index means that no row matched; zero or more names the row that already has the
  // word.
  Look look = indexWord < 0 ? Look::Error : Look::Duplicate;
  bool isTaken = false;
  MechanicsManager& manager = frame::Services().MechanicsManager();
  // Only a word without a row is offered to the book. Once taken it counts as extra and skips the
  // refusal below.
  if (indexWord < 0) {
    isTaken = manager.GetMechanic<mechanics::BookLogicMechanic>().IsActivityBookToUse(
        _word, look, _platter.RecruitedPanel().LettersForSalver());
  }
  _state = isTaken ? StateWord::Extra : look == Look::Error ? StateWord::Wrong : StateWord::Duplicate;
  // Refuse reads _state to decide about the combo, so the state has to be set first.
  if (!isTaken) Refuse(indexWord, look);
  if (!_platter.FirstLevelTutorialView().IsActivity()) {
    manager.GetMechanic<mechanics::BoardWithRopeLogicMechanic>().Use(_word, _state);
  }
  frame::Services().TutorialsManager().GetTutorialPizzaLetters().Play();
}

void WordCheck::Refuse(int indexWord, Look look) {
  RecruitedPanel& strip = _platter.RecruitedPanel();
  const float degrees = _rotation.GetRotation(look == Look::Duplicate);
  strip.ChangeStateInLetters(look, degrees);
  if (look == Look::Duplicate) _grid.Duplicate(indexWord, degrees);
  presentation::AudioManager::Play(presentation::SoundType::SfxLetterEnterBreak);

  const bool isComboEndless = EndlessCombo() && EndlessCombo()();
  // The strip still counts its tiles here, because their fade leaves them in the list. A wrong
  // single letter does not stop the combo, and neither does a duplicate.
  if (_state == StateWord::Wrong && strip.Count() > 1 && !isComboEndless) {
    frame::Services().MechanicsManager().GetMechanic<ComboLogicMechanic>().Stop();
  }
}

}  // namespace morvane::puzzle
