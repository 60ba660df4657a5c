#pragma once

#include <vector>

#include "dialogs/tutorials/i_tutorial.h"
#include "engine/scene/component.h"

namespace morvane::puzzle {

class LetterSelectView;
class LetterView;
class Platter;

// Guides the player through the first level word by word. While the tutorial window holds it, it lifts the letters and
// cells of one word above the dimmer and lets only that word be traced; after the last it closes the window.
class FirstLevelTutorialView : public Component, public dialogs::ITutorial {
 public:
  explicit FirstLevelTutorialView(Platter& platter) : _platter(platter) {}

  bool IsActivity() const { return _indexWord >= 0; }
  // Whether the word goes on with this letter at that position.
  bool IsCurrentLetterAvailable(const LetterSelectView& letter, int position) const;
  // The letter after this one in the word; null after the last.
  LetterSelectView* GetNextLetter(const LetterSelectView* letter) const;
  // A word was accepted.
  void SuccessWord();

  Node& GetRectTransform() override { return GetNode(); }
  // The window takes the view, and lets it go.
  void AddOnClick(Owner, Action) override { ReInit(); }
  void RemoveOnClick(Owner) override;

 private:
  void ReInit();
  void UpdateState();
  void UpdateParentForLetters();
  void UpdateBodyText() const;
  void UpdateParentForLetterViews();
  void PutLettersBack();

  Platter& _platter;
  // How many words were shown so far; -1 while it does not run.
  int _indexWord = -1;
  std::u32string _word;
  std::vector<LetterSelectView*> _lettersForChoice;
  std::vector<LetterView*> _letterViews;
};

}  // namespace morvane::puzzle
