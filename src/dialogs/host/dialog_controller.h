#pragma once

#include <type_traits>
#include <vector>

#include "dialogs/host/dialog.h"
#include "dialogs/start/dialog_helper.h"
#include "engine/util/type_name.h"

namespace morvane::dialogs {

// The host of all modal windows: it makes each kind on first use and keeps the stack of the open ones. It knows no kind
// by name. A window's header declares the function that opens it, whose body is one line:
//
//   void ShowBookDialog(bool isRepeat) { Host().Open(&BookDialog::Set, isRepeat); }
//
// Windows outlive screens, so a caller that may go first wraps its callbacks in WhileAlive.
class DialogController : public Component {
 public:
  static constexpr float kShowDuration = 0.4f;
  static constexpr float kHideDuration = 0.26f;
  static constexpr Ease kHideEase = Ease::InCubic;
  // Comes in fast and settles from just beyond its place.
  static Curve ShowAnimationCurve();

  // Puts the window on top, prepares it and shows it. If it is still open, that opening ends first. A window that
  // closed itself while it was prepared (an offer whose time ran out at that moment) is not shown: it goes at once.
  // One whose preparation throws leaves the stack and forgets what it was handed, and the exception goes on.
  template <class T, class... Params>
  T& Open(void (T::*prepare)(Params...), std::type_identity_t<Params>... arguments) {
    T& dialog = Get<T>();
    Push(dialog);
    try {
      (dialog.*prepare)(std::forward<Params>(arguments)...);
    } catch (...) {
      Abandon(dialog);
      throw;
    }
    ShowIfStillOpen(dialog);
    return dialog;
  }

  // The one window of this kind, open or not.
  template <class T>
  T& Get() {
    if (T* made = Find<T>()) return *made;
    T& dialog = AddHiddenNode(TypeName(typeid(T))).template Add<T>();
    Adopt(dialog);
    return dialog;
  }

  // Null until the window is first used.
  template <class T>
  T* Find() const {
    return static_cast<T*>(FindKind(typeid(T)));
  }

  // Takes the window of this kind away, as a feature does with a big window that it will not need for long: one that is
  // open closes at once, with both close events, and the next use makes it afresh. Nothing for a kind never made.
  template <class T>
  void Destroy() {
    DestroyKind(typeid(T));
  }

  // Closes the top window, even while windows move; the back key and the windows' own buttons ask IsProcessing first.
  void Close();
  void CloseAll();
  void CloseAllMoment();

  // Some window is open. One that is closing no longer counts.
  bool ActivityDialog() const { return !_stackDialogs.empty(); }
  // Some window is coming or going.
  bool IsProcessing() const;
  // Either of the two.
  bool IsBusy() const { return ActivityDialog() || IsProcessing(); }
  // The back key has no window to close.
  bool ReactionPlayer() const { return !ActivityDialog() || StackDialogPeek()->ReactionPlayer(); }
  // The top window, or null.
  Dialog* StackDialogPeek() const { return ActivityDialog() ? _stackDialogs.back() : nullptr; }
  // From the bottom up.
  const std::vector<Dialog*>& StackDialogs() const { return _stackDialogs; }

  // Chooses the window that may open as a level starts.
  DialogHelper& GetDialogHelper() { return _dialogHelper; }

 private:
  friend class Dialog;

  Node& AddHiddenNode(std::string name);
  void Adopt(Dialog& dialog);
  Dialog* FindKind(const std::type_info& kind) const;
  void DestroyKind(const std::type_info& kind);
  void Push(Dialog& dialog);
  void ShowIfStillOpen(Dialog& dialog);
  void Abandon(Dialog& dialog);
  void CloseIfAllowed(Dialog& dialog);
  void RemoveDialogInStack(Dialog& dialog) { std::erase(_stackDialogs, &dialog); }

  // The windows are children of the host's node and last as long as it does.
  std::vector<Dialog*> _dialogs;
  std::vector<Dialog*> _stackDialogs;
  DialogHelper _dialogHelper;
};

// The main scene's host.
DialogController& Host();

}  // namespace morvane::dialogs
