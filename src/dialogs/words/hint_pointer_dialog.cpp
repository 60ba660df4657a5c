/*
 * Runs one choice of a grid cell from lifting the cells to reporting the result. ReInit moves the
 * cells onto the panel and subscribes to the window's events; once it is shown, a tap leads to
 * Choose. Depending on the remote switch, Choose either brings up the open button or goes straight
 * to OpenOnClick, which starts the delay before the close. When the close finishes, the cells go
 * back to the grid first and then Finish gets the cell, or null on a cancel.
 */
#include "dialogs/words/hint_pointer_dialog.h"

#include <algorithm>

#include "dialogs/host/dialog_controller.h"
#include "engine/rig/rig.h"
#include "engine/task/waits.h"
#include "engine/tween/tweens.h"
#include "puzzle/grid/letter_view.h"
#include "remote/config/remote_configs_manager.h"
#include "ui/button.h"

namespace morvane::dialogs {
namespace {

constexpr float kChoiceFadeSeconds = 0.2f;
constexpr float kOpenButtonFadeSeconds = 0.3f;
// The finger taps the cell, and then the window goes.
constexpr float kConfirmSeconds = 0.45f;
constexpr float kSpacingButtons = 18;

}  // namespace

void ShowHintPointerDialog(std::vector<puzzle::LetterView*> letterViews, Vec2 positionForBodyText,
                           HintPointerDialog::Finish finish) {
  Host().Open(&HintPointerDialog::ReInit, std::move(letterViews), positionForBodyText, std::move(finish));
}

void HintPointerDialog::ReInit(std::vector<puzzle::LetterView*> letterViews, Vec2 positionForBodyText, Finish finish) {
  SetState(false);
  _letterViews = std::move(letterViews);
  _finish = std::move(finish);
  _letterView = nullptr;
  // Only OpenOnClick clears this, so every other way out counts as a cancel.
  _isCancel = true;
  // Read before ReLayout, which uses it to decide whether the open button takes up room.
  _isClarify = remote::Config().MvPointerClarifyDialog.Value();
  ReLayout(positionForBodyText);
  Lift();

  choicePointer->SetParent(*panel, Keep::LocalPlace);
  choicePointer->SetActive(false);
  choicePointer->SetAlpha(1);
  if (!_lifted.empty()) choicePointer->SetSize(_lifted.front().node->Size());
  choicePointer->BringToFront();
  _indexLetter = -1;
  openButton->GetNode().SetAlpha(0);
  openButton->GetNode().SetActive(false);
  fingerAnimation->GetNode().SetAlpha(0);

  EventShowFinish.Subscribe(this, [this] {
    for (size_t index = 0; index < _letterViews.size(); ++index) {
      _letterViews[index]->SetActionForPointerClick(
          WhileAlive(this, [this, index] { Choose(static_cast<int>(index)); }));
    }
    SetState(true);
  });
  EventCloseStart.Subscribe(this, [this] {
    SetState(false);
    // Back in the window's own hands, so that the frame does not go with a cell.
    choicePointer->SetParent(*panel, Keep::WorldPlace);
    // _fade also carries the open button's fade-in, so that one is stopped before the frame's fade
    // takes its place.
    _fade.Kill();
    _fade = tween::Fade(choicePointer, 0, kChoiceFadeSeconds).SetEase(Ease::OutQuad);
  });
  EventCloseFinish.Subscribe(this, [this] {
    _confirm.Cancel();
    // Before Finish runs, so that the caller finds the cells back in the grid.
    PutBack();
    choicePointer->SetParent(*panel, Keep::LocalPlace);
    choicePointer->SetActive(false);
    // The members are emptied before the call, so nothing here overwrites new state if Finish
    // opens the window again.
    Finish finish = std::exchange(_finish, nullptr);
    puzzle::LetterView* chosen = std::exchange(_letterView, nullptr);
    const bool isCancel = std::exchange(_isCancel, true);
    if (finish) finish(isCancel ? nullptr : chosen, isCancel);
  });
}

// Stacks the text and the buttons downward from the given height. With the text 120 high, the
// buttons 88 and a top of 100, the text is centred at 40 and ends at -20; the first button is
// centred at -20 - 18 - 44 = -82 and the second at -188. Without the open button, cancel takes
// -82.
void HintPointerDialog::ReLayout(Vec2 position) {
  Node& body = *bodyText;
  const float top = panel->ToLocal(position).y;
  body.SetY(top - body.Height() / 2);
  float bottom = body.Position().y - body.Height() / 2;
  // The open button keeps its room only where it will come.
  for (ui::Button* button : {openButton.Get(), cancelButton.Get()}) {
    if (button == openButton.Get() && !_isClarify) continue;
    Node& node = button->GetNode();
    node.SetPosition({body.Position().x, bottom - kSpacingButtons - node.Height() / 2});
    bottom = node.Position().y - node.Height() / 2;
  }
}

void HintPointerDialog::Lift() {
  _lifted.clear();
  // Only the first cell's parent is kept and PutBack returns all cells to it, so they must share
  // one parent.
  _formerParent = _letterViews.empty() ? nullptr : _letterViews.front()->GetNode().Parent();
  // All places are recorded before any cell moves, since taking one out shifts the sibling indices
  // of those after it.
  for (puzzle::LetterView* cell : _letterViews) {
    Node& node = cell->GetNode();
    _lifted.push_back({.node = &node,
                       .siblingIndex = node.SiblingIndex(),
                       .placement = node.GetPlacement(),
                       .scale = node.Scale(),
                       .rotation = node.Rotation()});
  }
  // In their former drawing order, above the dimmer and below the text.
  const std::vector<Lifted*> order = InDrawingOrder();
  // Cells formerly at 5, 2 and 9 get the panel places 1, 0 and 2.
  for (size_t index = 0; index < order.size(); ++index) {
    order[index]->node->SetParent(*panel, Keep::WorldPlace);
    // The tiles stay solid while the window fades in and out around them.
    order[index]->node->SetIgnoresParentAlpha(true);
    order[index]->node->SetSiblingIndex(static_cast<int>(index));
  }
}

// The pointers lead into _lifted, so they hold only until that vector changes.
std::vector<HintPointerDialog::Lifted*> HintPointerDialog::InDrawingOrder() {
  std::vector<Lifted*> order;
  for (Lifted& lifted : _lifted) order.push_back(&lifted);
  std::ranges::sort(order, {}, &Lifted::siblingIndex);
  return order;
}

void HintPointerDialog::PutBack() {
  // The lowest index goes first, so each cell finds those before it in place. If B and C were
  // lifted from A, B, C, D, then B at 1 and C at 2 restore the row, while C first would end up
  // behind D.
  for (Lifted* lifted : InDrawingOrder()) {
    if (!lifted->node || !_formerParent) continue;
    Node& node = *lifted->node;
    node.SetParent(*_formerParent, Keep::LocalPlace);
    node.SetIgnoresParentAlpha(false);
    node.SetPlacement(lifted->placement);
    node.SetScale(lifted->scale);
    node.SetRotation(lifted->rotation);
    // The clamp keeps the index within the row if the parent has fewer children than before.
    node.SetSiblingIndex(std::min(lifted->siblingIndex, _formerParent->ChildCount() - 1));
    if (auto* cell = node.Get<puzzle::LetterView>()) cell->SetActionForPointerClick(nullptr);
  }
  _lifted.clear();
  _letterViews.clear();
  _formerParent = nullptr;
}

void HintPointerDialog::SetState(bool isActivity) {
  for (ui::Button* button : {openButton.Get(), cancelButton.Get()}) button->SetInteractable(isActivity);
  if (isActivity) return;
  // While the window holds them, the cells answer nobody else.
  for (puzzle::LetterView* cell : _letterViews) cell->SetActionForPointerClick([] {});
}

void HintPointerDialog::Choose(int index) {
  if (GetPhase() != Phase::Shown || _confirm.IsRunning()) return;
  puzzle::LetterView& cell = *_letterViews.at(static_cast<size_t>(index));
  // As a child of the cell's panel, the frame fills that cell, and a later choice simply moves it
  // to another one.
  choicePointer->SetParent(cell.PanelForStateRectTransform(), Keep::LocalPlace);
  choicePointer->SetPlacement(Placement::Filling());
  choicePointer->SetScale(1);
  choicePointer->SetActive(true);
  choicePointer->BringToFront();
  _indexLetter = index;
  if (!_isClarify) return OpenOnClick();
  Node& open = openButton->GetNode();
  // Once the button is fully visible, a change of cell needs no new fade. A tap during the fade
  // starts it again towards 1.
  if (open.IsActive() && open.Alpha() >= 1) return;
  open.SetActive(true);
  _fade.Kill();
  _fade = tween::Fade(open, 1, kOpenButtonFadeSeconds).SetEase(Ease::OutQuad);
}

void HintPointerDialog::OpenOnClick() {
  // The index is -1 until a cell is chosen, so there is nothing to open before that.
  if (_indexLetter < 0 || _confirm.IsRunning() || GetPhase() != Phase::Shown) return;
  _letterView = _letterViews.at(static_cast<size_t>(_indexLetter));
  // Nothing else may open it while the finger comes down.
  _letterView->IsSuccessLetter = true;
  _isCancel = false;
  SetReactionPlayer(true);
  SetState(false);
  Node& finger = fingerAnimation->GetNode();
  finger.SetWorldPosition(_letterView->GetNode().WorldPosition());
  finger.SetAlpha(1);
  finger.BringToFront();
  fingerAnimation->Play("tap");
  // The handle is also a lock: while it runs, Choose and OpenOnClick return at once.
  _confirm = Spawn(this, ConfirmAndClose());
}

Task<> HintPointerDialog::ConfirmAndClose() {
  co_await Delay(kConfirmSeconds);
  SetReactionPlayer(false);
  _activitySoundClose = false;
  CloseWhenIdle();
}

}  // namespace morvane::dialogs
