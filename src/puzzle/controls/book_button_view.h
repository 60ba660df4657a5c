#pragma once

#include "engine/task/task.h"
#include "puzzle/controls/base_button_view.h"
#include "puzzle/controls/book_view.h"

namespace morvane::ui {
class Badge;
}

namespace morvane::puzzle {

// The button of the book of bonus words, with their count and a check mark once they are worth a tip. It stays hidden
// until the book is unlocked, by a level or by the first bonus word.
class BookButtonView : public BaseButtonView {
 public:
  void ReInit(frame::Town& town) override;
  void OnClick() override;

  // The stored count has changed; `isFoundWord` when a bonus word did it.
  void OnChangeCountBonusWords(bool isFoundWord);
  // A bonus word was traced again.
  void DuplicateAnimation() { PlayThenIdle(BookView::AnimationType::Duplicate); }
  // Hops, if the tip is waiting.
  void AnimationStartGame();

 private:
  void OnCreate() override;
  void Init();
  void PlayIdle();
  void PlayThenIdle(BookView::AnimationType type);
  void ChangeStateCountBonus();
  void ShowCount();
  void AnimateCount(bool isFoundWord);
  void ShowTutorials();
  Task<> ExplainFirstBonusWord();

  Ref<BookView> bookView;
  Ref<Node> bonusCount;
  Ref<ui::Badge> bonusCountBadge;
  Ref<Node> checkMark;

  bool _isInit = false;
};

}  // namespace morvane::puzzle
