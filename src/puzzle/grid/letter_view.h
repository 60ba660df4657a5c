#pragma once

#include <array>
#include <string>

#include "dialogs/tutorials/i_tutorial.h"
#include "engine/tween/tween.h"
#include "frame/pools/base_pool.h"
#include "puzzle/grid/cell.h"
#include "puzzle/grid/state_view_helper.h"

namespace morvane {
class Label;
}

namespace morvane::puzzle {

class BaseMechanicView;

// A letter tile: a cell of the grid, or a letter of the word being traced. Its look is a stack of states. It fills
// its node at any size, of which the visible tile takes about seven tenths.
class LetterView : public frame::BaseObject<LetterView>, public Cell, public dialogs::ITutorial {
 public:
  using State = StateViewHelper::State;

  explicit LetterView(TileKind kind = TileKind::Cell) : _kind(kind) {}

  // Replaces the states that the new one supersedes, fading unless `isFirstLoad`. Default hides the letter and shows
  // the view of the cell's mechanic; every state but that and LastWord opens the cell, which fires the mechanic.
  // Without `isActivateState` the look stays hidden until ActivateState.
  void AddState(State state, bool isActivateState = true, bool isFirstLoad = false);
  void RemoveState(State state);
  bool IsCheckState(State state) const { return OverlayOf(state).isHeld; }
  void ActivateState(State state);

  // Gets a view from the mechanic that IndexTypeMechanic names, and places it. `useScaling` makes it pop in.
  void ReInitMechanicView(bool useScaling);
  // Centres a mechanic's view on the cell and makes it the cell's.
  void ReInitBaseMechanicView(puzzle::BaseMechanicView& view, bool useScaling);
  // Gives up the mechanic's view: with `isUse` to the mechanic, which then fires, and otherwise to its pool.
  void ReturnMechanicPool(bool isUse);

  // While one is set, a tap runs it instead of explaining the word.
  void SetActionForPointerClick(Action action) { _pointerClickAction = std::move(action); }

  // The cell's size as a fraction of the full size; effects on the cell are scaled by it.
  float SizePercent() const;
  Node& PanelForStateRectTransform() const { return *panelForState; }
  Node& GetRectTransform() override { return GetNode(); }

  // On a traced tile: the slot of the pizza letter that it came from.
  int IndexChoiceLetter = -1;
  // Set by a hint while it is opening the cell.
  bool IsDuringAnimation = false;
  Ref<puzzle::BaseMechanicView> BaseMechanicView;

 private:
  struct Overlay {
    Ref<Node> node;
    Tween fade;
    bool isHeld = false;
  };

  void OnCreate() override;
  void LateUpdate() override;
  void Clear() override;

  Overlay& OverlayOf(State state) { return _overlays[static_cast<size_t>(state)]; }
  const Overlay& OverlayOf(State state) const { return _overlays[static_cast<size_t>(state)]; }
  void ShowOverlay(State state, bool isActive, bool isAnimated);
  void ShowLetter(State state);
  void OnPointerClick();
  // The word through the cell, if all of it is open; otherwise empty.
  std::string WordIsDirection(Direction direction) const;

  // In letter_view_layout.cpp.
  void Layout();
  Node& MakeOverlay(State state);
  void DressLetter(State state);

  Ref<Node> panelForState;
  Ref<Label> letter;

  TileKind _kind;
  std::array<Overlay, StateViewHelper::kStateCount> _overlays;
  Action _pointerClickAction;
  // Where two found words cross, taps explain them in turn.
  bool _isRightWord = true;
};

}  // namespace morvane::puzzle
