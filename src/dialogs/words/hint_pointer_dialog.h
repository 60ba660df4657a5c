#pragma once

#include <functional>
#include <vector>

#include "dialogs/host/dialog.h"

namespace morvane {
class Label;
class Rig;
}  // namespace morvane

namespace morvane::puzzle {
class LetterView;
}

namespace morvane::ui {
class Button;
}

namespace morvane::dialogs {

// The pointer's choice: the closed cells of the grid are lifted above the dimmed screen and the player picks the one
// to open. As it closes, every cell goes back where it was, and the mechanic learns the confirmed cell, or that none
// was confirmed.
class HintPointerDialog : public FullScreenDialog {
 public:
  using Finish = std::function<void(puzzle::LetterView* cell, bool isCancel)>;

  // `positionForBodyText` is the world place at whose height the text goes, with the buttons below it.
  void ReInit(std::vector<puzzle::LetterView*> letterViews, Vec2 positionForBodyText, Finish finish);
  // Confirms the chosen cell; the window closes a moment later.
  void OpenOnClick();

 private:
  // Where a lifted cell was, to put it back exactly.
  struct Lifted {
    Ref<Node> node;
    int siblingIndex = 0;
    Placement placement;
    Vec2 scale;
    float rotation = 0;
  };

  void Layout(ui::Window& window) override;
  void ReLayout(Vec2 position);
  void SetState(bool isActivity);
  void Lift();
  void PutBack();
  // By their former places among their siblings, from the first.
  std::vector<Lifted*> InDrawingOrder();
  void Choose(int index);
  Task<> ConfirmAndClose();

  Ref<Node> choicePointer;
  Ref<Node> bodyText;
  Ref<ui::Button> openButton;
  Ref<ui::Button> cancelButton;
  Ref<Rig> fingerAnimation;

  std::vector<puzzle::LetterView*> _letterViews;
  std::vector<Lifted> _lifted;
  Ref<Node> _formerParent;
  Ref<puzzle::LetterView> _letterView;
  Finish _finish;
  TaskHandle _confirm;
  Tween _fade;
  int _indexLetter = -1;
  bool _isCancel = true;
  bool _isClarify = false;
};

// The cells must be on screen and at least one.
void ShowHintPointerDialog(std::vector<puzzle::LetterView*> letterViews, Vec2 positionForBodyText,
                           HintPointerDialog::Finish finish);

}  // namespace morvane::dialogs
