#pragma once

#include <memory>

#include "engine/core/event.h"
#include "engine/scene/node.h"
#include "engine/task/task.h"
#include "engine/tween/tween.h"
#include "presentation/audio/sound_type.h"

namespace morvane::ui {
class Window;
}

namespace morvane::dialogs {

// The base of every modal window. The host makes one of each kind, which is then prepared and shown again and again.
// It slides in and out, and takes no touch while it does, so none of its buttons can act twice.
class Dialog : public Component {
 public:
  enum class Phase { Hidden, Showing, Shown, Closing };

  // Subscriptions last for one opening. By close finish the window is cleared and may be opened again.
  Event<> EventShowStart;
  Event<> EventShowFinish;
  Event<> EventCloseStart;
  Event<> EventCloseFinish;

  Phase GetPhase() const { return _phase; }
  bool ActivityDialog() const { return _phase != Phase::Hidden; }
  // While set, the back key does not close the window. Every close resets it.
  bool ReactionPlayer() const { return _reactionPlayer; }
  void SetReactionPlayer(bool reactionPlayer) { _reactionPlayer = reactionPlayer; }
  virtual bool IsHideBannerAd() const { return isHideBannerAd; }

  // A window's buttons pass false, which asks the host to close its top window and is dropped while any window moves.
  virtual void Close(bool fromController);
  // For a close that must not be lost: waits until no window moves and this one is on top.
  void CloseWhenIdle();
  // Without sound or animation, but with both close events.
  void CloseMoment();

  // With true, lifts the screen's coin counter above this window until it has closed.
  void ChangeLayoutCurrencyView(bool isCoinsViewOnTopValue);

 protected:
  // Declares the window's nodes, once. It stands in a `*_layout.cpp` of its own.
  virtual void Layout(ui::Window& window) = 0;

  // The steps of a window's life, in order. An override calls its base.
  virtual void Initialized();
  virtual void Show();
  // With `omitDialogue` the panel starts below the screen.
  virtual void PreShow(bool omitDialogue);
  virtual Tween ShowAnimation();
  virtual void FinishShow();
  virtual void PreClose();
  virtual Tween CloseAnimation();
  virtual void Clear();

  // At each opening, before the window is prepared: where a window subscribes to the game's shared signals that it
  // follows while open, with WhileOpen() as the owner. A closed window holds none of them, so it costs nothing as it
  // waits to be opened again, however late in the game it was first made.
  virtual void SubscribeWhileOpen() {}
  // Whose life is this one opening of the window, from its preparation to its close finish.
  Owner WhileOpen() const { return _opening.get(); }

  virtual bool IsCoinsViewOnTopValue() const { return isCoinsViewOnTop; }
  // While false, the host leaves the window open and on its stack.
  virtual bool CanClose() const { return true; }

  // Closes with the button's own sound in place of the close click.
  void CloseByButton(presentation::SoundType sound, bool vibration = true);

  // The dimmer, and the panel of the same size that slides over it.
  Ref<Node> background;
  Ref<Node> panel;
  // A layout may set these.
  bool isCoinsViewOnTop = false;
  bool isHideBannerAd = false;

  bool _activitySoundClose = true;

 private:
  friend class DialogController;

  void SetPhase(Phase phase);
  // The window's hold on the shared signals, taken as it opens and let go of as it closes.
  void Follow();
  void LetGo();
  void FinishClose();
  void HideReceptionsView();
  Task<> WaitAndClose();

  Ref<Node> _shield;
  std::unique_ptr<Object> _opening;
  Tween _sequence;
  TaskHandle _pendingClose;
  Phase _phase = Phase::Hidden;
  bool _reactionPlayer = false;
};

// A window that fades in place.
class FullScreenDialog : public Dialog {
 protected:
  void PreShow(bool omitDialogue) override;
  Tween ShowAnimation() override;
  Tween CloseAnimation() override;

 private:
  Tween FadeTo(float alpha);
};

}  // namespace morvane::dialogs
