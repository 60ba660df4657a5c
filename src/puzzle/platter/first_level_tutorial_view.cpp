/*
 * Leads the player through the level's words in order by moving the word's letters, its cells and
 * the drawn path onto this view's node. ReInit starts it, SuccessWord goes on to the next word,
 * and RemoveOnClick gives the nodes back to the platter and the board. UpdateState raises
 * _indexWord once a word is set up, so between calls the word on show is _indexWord - 1.
 */
#include "puzzle/platter/first_level_tutorial_view.h"

#include "dialogs/tutorials/tutorial_dialog.h"
#include "engine/util/strings.h"

#include "analytics/reports/level_reports.h"
#include "puzzle/grid/salver_words.h"
#include "puzzle/grid/table_panels.h"
#include "puzzle/platter/letter_select_view.h"
#include "puzzle/platter/path_drawer.h"
#include "puzzle/platter/platter.h"
#include "puzzle/state/level_state.h"

namespace morvane::puzzle {

bool FirstLevelTutorialView::IsCurrentLetterAvailable(const LetterSelectView& letter, int position) const {
  // Compares characters and not views, so either of two equal letters fits.
  return position < std::ssize(_word) && _word[position] == letter.Character();
}

LetterSelectView* FirstLevelTutorialView::GetNextLetter(const LetterSelectView* letter) const {
  const auto found = std::ranges::find(_lettersForChoice, letter);
  // Null for the last letter and for one not in the list: of three letters, index 1 leaves a
  // distance of 2 and has a next one, index 2 leaves 1 and has none.
  return _lettersForChoice.end() - found > 1 ? found[1] : nullptr;
}

void FirstLevelTutorialView::ReInit() {
  _platter.PathDrawer().GetNode().SetParent(GetNode(), Keep::LocalPlace);
  _indexWord = 0;
  // Passes over words that are already open: with words 0 and 1 found, it runs three times and
  // stops at word 2. IsActivity is tested first because the end sets _indexWord to -1, which
  // leaves no word to ask about.
  do UpdateState();
  while (IsActivity() && Platter::Level().SalverWords.IsSuccessWord(_indexWord - 1));
}

void FirstLevelTutorialView::SuccessWord() {
  if (!IsActivity()) return;
  // Already one past the word just found, so the first word reports 1.
  analytics::FirstLvlTutorialReportEvent::Send(_indexWord);
  UpdateState();
}

void FirstLevelTutorialView::UpdateState() {
  const LevelDescription& level = *Platter::Level().LevelDescription;
  if (_indexWord == level.CountWords()) {
    _platter.StopFirstLevelTutorial();
    _indexWord = -1;
    dialogs::MarkUseAndClose();
    return;
  }
  // The helpers below read _word and _indexWord, so the word is set before them and the index
  // raised after them.
  _word = level.Words[_indexWord].Letters;
  UpdateParentForLetters();
  UpdateBodyText();
  UpdateParentForLetterViews();
  ++_indexWord;
}

void FirstLevelTutorialView::UpdateParentForLetters() {
  PutLettersBack();
  // A copy from which each used letter is struck, so a word with the same letter twice takes two
  // different views.
  std::vector<LetterSelectView*> unused = _platter.LettersViews;
  for (const char32_t character : _word) {
    const auto found = std::ranges::find(unused, character, &LetterSelectView::Character);
    if (found == unused.end()) continue;
    _lettersForChoice.emplace_back(*found)->GetNode().SetParent(GetNode(), Keep::LocalPlace);
    unused.erase(found);
  }
}

void FirstLevelTutorialView::UpdateBodyText() const {
  dialogs::TutorialDialog* window = dialogs::OpenTutorialDialog();
  if (!window) return;
  const std::string word = Platter::Level().LevelDescription->Words[_indexWord].Value;
  window->UpdateBodyText(
      ui::Text(_indexWord == 0 ? "first_level_first_word" : "first_level_next_word", strings::ToUpper(word)));
}

void FirstLevelTutorialView::UpdateParentForLetterViews() {
  for (LetterView* cell : Platter::Level().SalverWords.GetLetterViews(_indexWord)) {
    // Cells of earlier words stay in the list until RemoveOnClick, and one where two words cross
    // can be in it twice.
    _letterViews.emplace_back(cell)->GetNode().SetParent(GetNode(), Keep::WorldPlace);
  }
}

void FirstLevelTutorialView::PutLettersBack() {
  // The member is emptied before the loop, and a letter that has meanwhile gone to another parent
  // is left there.
  for (LetterSelectView* letter : std::exchange(_lettersForChoice, {})) {
    if (letter->GetNode().Parent() == &GetNode())
      letter->GetNode().SetParent(_platter.LettersRectTransform(), Keep::LocalPlace);
  }
}

void FirstLevelTutorialView::RemoveOnClick(Owner) {
  Node& path = _platter.PathDrawer().GetNode();
  path.SetParent(_platter.LettersRectTransform(), Keep::LocalPlace);
  path.SetSiblingIndex(0);
  PutLettersBack();
  Node& board = Platter::Level().SalverWords.TablePanels().CurrentLettersPanelRectTransform();
  for (LetterView* cell : std::exchange(_letterViews, {})) {
    // For a cell listed twice, the second pass finds it back on the board and skips it.
    if (cell->GetNode().Parent() == &GetNode()) cell->GetNode().SetParent(board, Keep::WorldPlace);
  }
  _indexWord = -1;
}

}  // namespace morvane::puzzle
