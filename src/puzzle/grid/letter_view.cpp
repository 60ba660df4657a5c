/*
 * Keeps the look of a tile in step with what the rules say of its cell. AddState drops the
 * superseded states, shows the new overlay and then, as the state demands, gets the mechanic's
 * view for a closed cell or gives it up and shows the letter. Overlays are made once and
 * afterwards only shown, faded and hidden, with `isHeld` as the record of which states count.
 * Clear makes the tile blank again for its next use.
 */
#include "puzzle/grid/letter_view.h"

#include "dialogs/words/info_word_dialog.h"
#include "engine/input/touchable.h"
#include "engine/text/label.h"
#include "engine/tween/tweens.h"
#include "engine/util/strings.h"
#include "presentation/audio/audio_manager.h"
#include "puzzle/flow/game_controller.h"
#include "puzzle/grid/arrangement_letters.h"
#include "puzzle/grid/salver_words.h"
#include "puzzle/mechanics/base_mechanic_view.h"
#include "puzzle/mechanics/mechanics_manager.h"

namespace morvane::puzzle {
namespace {

using State = StateViewHelper::State;

constexpr float kFadeSeconds = 0.2f;
constexpr float kMechanicPopSeconds = 0.3f;

// The first of each pair takes the place of the second.
constexpr std::pair<State, State> kSupersedes[] = {
    {State::Success, State::Default}, {State::Success, State::Right}, {State::Success, State::Duplicate},
    {State::Success, State::Hint},    {State::Default, State::Hint},  {State::Error, State::Success},
    {State::Right, State::Success},   {State::Right, State::Hint},    {State::Duplicate, State::Success},
    {State::Duplicate, State::Right}, {State::Hint, State::Default},
};

}  // namespace

void LetterView::OnCreate() {
  Layout();
  // A grid tile has every look from the start: the pool makes its tiles while the game loads, and play adds nothing to
  // them however many boards and states they go through.
  if (_kind == TileKind::Cell) {
    for (int state = 0; state < StateViewHelper::kStateCount; ++state) {
      Overlay& overlay = _overlays[state];
      overlay.node = &MakeOverlay(static_cast<State>(state));
      overlay.node->SetActive(false);
    }
  }
  if (auto* touchable = GetNode().GetTouchable()) touchable->Click.Subscribe(this, [this] { OnPointerClick(); });
}

// The tile's size can change while it is shown, but the letter is styled for a full-size cell, so
// its scale has to follow.
void LetterView::LateUpdate() { letter->GetNode().SetScale(SizePercent()); }

float LetterView::SizePercent() const { return GetNode().Width() / ArrangementLetters::kDefaultSize; }

void LetterView::AddState(State state, bool isActivateState, bool isFirstLoad) {
  for (const auto& [newer, older] : kSupersedes) {
    if (newer == state) RemoveState(older);
  }
  ShowOverlay(state, isActivateState, !isFirstLoad && state != State::Right);
  GetNode().SetAlpha(1);

  if (state == State::Default) {
    letter->GetNode().SetActive(false);
    ReInitMechanicView(false);
  } else if (state == State::LastWord) {
    // The overlay of this state lies on the tile itself and has just come to the front, so the
    // mechanic's view has to be raised above it again.
    if (BaseMechanicView) BaseMechanicView->GetNode().BringToFront();
  } else {
    ReturnMechanicPool(true);
    // These two only colour the tile; the letter stays hidden or shown as it was.
    if (state != State::Duplicate && state != State::Bonus) ShowLetter(state);
  }
}

void LetterView::ShowOverlay(State state, bool isActive, bool isAnimated) {
  Overlay& overlay = OverlayOf(state);
  // A traced tile makes its overlays here as it needs them, since OnCreate prepares them only for
  // grid tiles.
  if (!overlay.node) overlay.node = &MakeOverlay(state);
  overlay.isHeld = true;
  // A fade-out begun by RemoveState would otherwise go on and switch the node off.
  overlay.fade.Kill();
  overlay.node->BringToFront();
  overlay.node->SetActive(isActive);
  overlay.node->SetAlpha(isAnimated ? 0 : 1);
  if (isAnimated) overlay.fade = tween::Fade(overlay.node, 1, kFadeSeconds);
}

void LetterView::ShowLetter(State state) {
  DressLetter(state);
  letter->SetText(strings::ToUtf8(strings::ToUpper(Symbol)));
  letter->GetNode().SetScale(SizePercent());
  letter->GetNode().SetActive(true);
}

void LetterView::RemoveState(State state) {
  Overlay& overlay = OverlayOf(state);
  // A state that is not held may have no node yet, and one that is already fading out must not
  // start over.
  if (!std::exchange(overlay.isHeld, false)) return;
  overlay.fade.Kill();
  overlay.fade = tween::Fade(overlay.node, 0, kFadeSeconds).OnComplete(overlay.node, [node = overlay.node] {
    node->SetActive(false);
  });
}

void LetterView::ActivateState(State state) {
  if (IsCheckState(state)) OverlayOf(state).node->SetActive(true);
}

void LetterView::ReInitMechanicView(bool useScaling) {
  BaseMechanic* mechanic = frame::Services().MechanicsManager().Find(IndexTypeMechanic);
  if (!mechanic) return;
  // The old view goes back without firing, since the cell is still closed.
  ReturnMechanicPool(false);
  if (auto* view = mechanic->GetBaseMechanicView(*this)) ReInitBaseMechanicView(*view, useScaling);
}

void LetterView::ReInitBaseMechanicView(puzzle::BaseMechanicView& view, bool useScaling) {
  BaseMechanicView = view;
  Node& node = view.GetNode();
  node.SetParent(GetNode(), Keep::LocalPlace);
  node.SetPosition({});
  view.SetMechanicSpecialState(SizePercent());
  if (!useScaling) return;
  node.SetScale(0);
  tween::Scale(node, 1, kMechanicPopSeconds).SetEase(Ease::InOutCirc);
}

void LetterView::ReturnMechanicPool(bool isUse) {
  // With `isUse` but no mechanic found, the view still goes to its pool. A mechanic that is found
  // takes the view over, and nothing here returns it afterwards.
  puzzle::BaseMechanicView* view = BaseMechanicView;
  BaseMechanic* mechanic = isUse ? frame::Services().MechanicsManager().Find(IndexTypeMechanic) : nullptr;
  if (!view) {
    if (mechanic) mechanic->UseCellWithoutView(*this);
    return;
  }
  if (mechanic) {
    mechanic->UseCell(*this, *view);
  } else {
    view->ReturnInPool();
  }
  BaseMechanicView = nullptr;
}

void LetterView::Clear() {
  for (Overlay& overlay : _overlays) {
    overlay.fade.Kill();
    overlay.isHeld = false;
    if (overlay.node) overlay.node->SetActive(false);
  }
  ReturnMechanicPool(false);
  ClearMechanic();
  IsSuccessLetter = false;
  IsDuringAnimation = false;
  _isRightWord = true;
  _pointerClickAction = nullptr;
  // Stopped before the resets, or a running tween could write over them.
  tween::KillAll(GetNode());
  GetNode().SetScale(1);
  GetNode().SetRotation(0);
  GetNode().SetAlpha(1);
}

void LetterView::OnPointerClick() {
  if (_pointerClickAction) return Call(_pointerClickAction);
  if (!frame::Services().GameController().GameStateProcess().GameActivity()) return;

  const std::string across = WordIsDirection(Direction::Right);
  const std::string down = WordIsDirection(Direction::Bottom);
  if (across.empty() && down.empty()) return;
  // At a crossing of two found words the first tap gives the word across and turns the flag, so
  // the second gives the word down. A tap with only one word found turns it as well: once the word
  // across was explained, the next tap prefers the word down if that has been found since.
  const bool isAcross = down.empty() || (_isRightWord && !across.empty());
  _isRightWord = !isAcross;
  presentation::AudioManager::Play(presentation::SoundType::BSettingsOther, true);
  dialogs::ShowInfoWordDialog(isAcross ? across : down, "game_screen", nullptr, false, true);
}

std::string LetterView::WordIsDirection(Direction direction) const {
  const int indexWord = DirectionConjunctionWithWord[direction];
  if (indexWord < 0) return {};
  const SalverWords& grid = frame::Services().GameController().LevelState().SalverWords;
  return grid.IsSuccessWord(indexWord) ? grid.Spelling(indexWord) : std::string();
}

}  // namespace morvane::puzzle
