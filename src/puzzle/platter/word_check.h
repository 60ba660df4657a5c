#pragma once

#include <functional>

#include "analytics/reports/level_reports.h"
#include "puzzle/grid/salver_words.h"
#include "puzzle/platter/rotation_letters_animation.h"

namespace morvane::puzzle {

class Platter;

// Judges the word on the platter's strip and plays the answer. Afterwards the strip's tiles belong to the grid, the
// book or their own fade.
class WordCheck {
 public:
  using StateWord = analytics::SelectWordReportEvent::StateWord;

  // Without `isExactWordPosition`, any word of a list may fill any untouched row of its length.
  WordCheck(Platter& platter, bool isExactWordPosition);

  void Play();
  // While this says so, a wrong word leaves the combo running (a tester's switch).
  static void SetEndlessCombo(std::function<bool()> isEndless);

  const std::string& Word() const { return _word; }
  StateWord State() const { return _state; }
  const SalverWords::Finding& Finding() const { return _finding; }
  // How far the selected letters shake: not at all for an accepted word.
  float Shake() { return _state == StateWord::Accepted ? 0 : _rotation.GetRotation(_state == StateWord::Duplicate); }

 private:
  SalverWords::Match FindRow() const;
  void Accept(int indexWord);
  void NotFindWord(int indexWord);
  void Refuse(int indexWord, StateViewHelper::State look);

  Platter& _platter;
  SalverWords& _grid;
  bool _isExactWordPosition;
  std::string _word;
  StateWord _state = StateWord::Accepted;
  SalverWords::Finding _finding;
  RotationLettersAnimation _rotation;
};

}  // namespace morvane::puzzle
