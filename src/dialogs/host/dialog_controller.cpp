/*
 * Keeps the windows in two lists: _dialogs holds those made, and _stackDialogs those open, with
 * the top one last. Push readies a window and puts it on the stack, and ShowIfStillOpen starts its
 * opening. Closing takes a window off the stack before its animation runs, so the stack can be
 * empty while a window is still sliding out.
 */
#include "dialogs/host/dialog_controller.h"

#include "frame/registry/manager_singletons.h"

namespace morvane::dialogs {
namespace {

// Leaves each window some orders of its own below the next one.
constexpr int kOrdersPerWindow = 10;

}  // namespace

DialogController& Host() { return frame::Services().DialogController(); }

Curve DialogController::ShowAnimationCurve() {
  // Goes slightly past the end and settles: a panel rising from -1000 to 0 reaches 22 at 68
  // percent of the time.
  return {{{.time = 0, .value = 0, .outTangent = 3.6f}, {.time = 0.68f, .value = 1.022f}, {.time = 1, .value = 1}}};
}

Node& DialogController::AddHiddenNode(std::string name) {
  Node& node = GetNode().AddChild(std::move(name), Placement::Filling());
  node.SetActive(false);
  return node;
}

void DialogController::Adopt(Dialog& dialog) {
  _dialogs.push_back(&dialog);
  dialog.Initialized();
}

Dialog* DialogController::FindKind(const std::type_info& kind) const {
  // Compares the exact type, so a class derived from the wanted kind does not match.
  const auto found = std::ranges::find_if(_dialogs, [&](const Dialog* dialog) { return typeid(*dialog) == kind; });
  return found != _dialogs.end() ? *found : nullptr;
}

void DialogController::DestroyKind(const std::type_info& kind) {
  Dialog* dialog = FindKind(kind);
  if (!dialog) return;
  while (dialog->ActivityDialog()) dialog->CloseMoment();
  RemoveDialogInStack(*dialog);
  // Both lists hold plain pointers and must forget the window before its node is destroyed.
  std::erase(_dialogs, dialog);
  dialog->GetNode().Destroy();
}

void DialogController::Push(Dialog& dialog) {
  while (dialog.ActivityDialog()) dialog.CloseMoment();
  // Follows after any earlier opening has been closed, since that close lets go of the signals.
  dialog.Follow();
  // The first window gets order 0, the next 10, then 20.
  const int order = ActivityDialog() ? StackDialogPeek()->GetNode().EffectiveSorting().order + kOrdersPerWindow : 0;
  dialog.GetNode().SetSorting(SortingType::Dialogs, order);
  dialog.GetNode().BringToFront();
  _stackDialogs.push_back(&dialog);
}

void DialogController::ShowIfStillOpen(Dialog& dialog) {
  // A window that has left the stack since Push is not shown, but finished off without animation.
  if (std::ranges::find(_stackDialogs, &dialog) != _stackDialogs.end()) return dialog.Show();
  dialog.CloseMoment();
}

// Without the close events: the window never opened.
void DialogController::Abandon(Dialog& dialog) {
  dialog._sequence.Kill();
  RemoveDialogInStack(dialog);
  dialog.Clear();
  dialog.LetGo();
}

void DialogController::CloseIfAllowed(Dialog& dialog) {
  // A window not on the stack is left alone, so a second request cannot close it twice.
  if (!dialog.CanClose() || std::erase(_stackDialogs, &dialog) == 0) return;
  dialog.Close(true);
}

void DialogController::Close() {
  if (ActivityDialog()) CloseIfAllowed(*StackDialogPeek());
}

void DialogController::CloseAll() {
  // Goes from the top down over a copy, because CloseIfAllowed erases from the stack during the
  // loop.
  for (Dialog* dialog : std::vector(_stackDialogs.rbegin(), _stackDialogs.rend())) CloseIfAllowed(*dialog);
}

void DialogController::CloseAllMoment() {
  while (ActivityDialog()) StackDialogPeek()->CloseMoment();
}

bool DialogController::IsProcessing() const {
  // Looks through all windows made and not the stack, which a closing window has already left.
  return std::ranges::any_of(_dialogs, [](const Dialog* dialog) {
    return dialog->GetPhase() == Dialog::Phase::Showing || dialog->GetPhase() == Dialog::Phase::Closing;
  });
}

}  // namespace morvane::dialogs
