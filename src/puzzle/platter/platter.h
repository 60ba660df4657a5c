#pragma once

#include <string>
#include <vector>

#include "dialogs/tutorials/i_tutorial.h"
#include "engine/core/event.h"
#include "engine/core/geometry.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "engine/util/date_time.h"

namespace morvane::puzzle {

class FirstLevelTutorialView;
class LetterSelectView;
class LevelState;
class PathDrawer;
class RecruitedPanel;
class SelectionModeSwitcher;

// The level's letters in a circle on the pizza, and the word being composed from them. A press opens a selection;
// lifting the finger, or the check button in tap mode, closes it and has the word checked.
class Platter : public Component, public dialogs::ITutorial {
 public:
  // For each level: ReInit, FillCommonLetters, one of the two shows, and ClearCommonLetters when it is left.
  void ReInit();
  // Shuffles `letters` in place into slot order. Returns how much further than usual they reach, for the pizza.
  float FillCommonLetters(std::u32string& letters);
  void ShowLetters(Action finish);
  void ShowLettersMoment();
  void ClearCommonLetters();
  void ReInitLastAcceptOrExtraDateTime();

  // A selection is open and may change.
  bool IsActivity() const { return _activity && !BlockMix && GameActivity(); }
  // Leaves tap mode and drops the word unchecked.
  void CancelClickMode();
  void CheckWord(bool alternateLettering);

  // For the letters.
  void Down();
  void UpdatePath(Vec2 pointer);
  void LetterOnClick(LetterSelectView& letter);
  // Takes the last letter back if this one was selected just before it, or in tap mode is that letter.
  void LetterReturnOnClick(const LetterSelectView& letter);
  // Shrinks the hit areas beside the letter that a swipe stands on, so that it can pass between them.
  void SizeHitAreas(const LetterSelectView* current);
  // In the guided level's tap mode: points at this letter or the next, and after the last at the check button.
  void PlayFirstLevelTutorial(LetterSelectView* letter, bool isUseNext);
  void StopFirstLevelTutorial();
  // The note for the letter at this place in the word, from 1.
  static void PlaySound(int position);
  static bool GameActivity();
  static LevelState& Level();

  // Where the pizza lies, under the letters.
  Node& PizzaRectTransform() const { return *pizza; }
  Node& LettersRectTransform() const { return *letters; }
  puzzle::PathDrawer& PathDrawer() const { return *pathDrawer; }
  puzzle::RecruitedPanel& RecruitedPanel() const { return *recruitedPanel; }
  puzzle::SelectionModeSwitcher& SelectionModeSwitcher() const { return *selectionModeSwitcher; }
  puzzle::FirstLevelTutorialView& FirstLevelTutorialView() const { return *firstLevelTutorialView; }

  Node& GetRectTransform() override { return GetNode(); }
  void AddOnClick(Owner owner, Action onClick) override { EventSelect.Subscribe(owner, std::move(onClick)); }
  void RemoveOnClick(Owner owner) override { EventSelect.Unsubscribe(owner); }

  // Both in slot order.
  std::vector<LetterSelectView*> LettersViews;
  std::vector<Vec2> CommonLettersVectors;
  // Set by the shuffle while it moves the letters.
  bool BlockMix = false;
  // Raised for every letter that is selected.
  Event<> EventSelect;

 private:
  void OnCreate() override;
  void Layout();
  void Update() override;
  bool IsSwipeModeLive() const;
  void ReturnSelectedLetters();
  void CloseSelection(float shakeDegrees);
  void ShowTutorialIfNecessary() const;

  Ref<Node> pizza;
  Ref<Node> letters;
  Ref<puzzle::PathDrawer> pathDrawer;
  Ref<puzzle::RecruitedPanel> recruitedPanel;
  Ref<puzzle::SelectionModeSwitcher> selectionModeSwitcher;
  Ref<puzzle::FirstLevelTutorialView> firstLevelTutorialView;

  // The selected letters in order, and where each lay in world space.
  std::vector<LetterSelectView*> _selected;
  std::vector<Vec2> _lettersPositions;
  // The level's letters before the shuffle, for reports.
  std::string _letters;
  bool _activity = false;
  bool _mvExactWordPosition = true;
  DateTime _lastAcceptOrExtraDateTime;
  Tween _show;
};

}  // namespace morvane::puzzle
