#pragma once

#include <functional>
#include <vector>

#include "engine/core/action.h"
#include "engine/core/object.h"

namespace morvane {
class Node;
}

namespace morvane::ui {
class Window;
}

namespace morvane::dialogs {

// The panels that features add to the windows that end a level: the piggy bank's above the next button, and the strip
// under the window (the level's rating, an offer banner, an advertisement).
enum class FinalPanelPlace { AboveNext, Bottom };
enum class FinalPanelWindow { LevelComplete, DailyResult };

// What the window tells its panels as it is prepared.
struct FinalPanelContext {
  FinalPanelWindow window = FinalPanelWindow::LevelComplete;
  int currentGlobalLevel = 0;
  bool firstGame = true;
  bool lastLevel = false;
  // The level's words, which may make its tip.
  int countWords = 0;
  // An interstitial showed just before the window.
  bool isInterstitialShown = false;
  // The layer of flying things over the window.
  Ref<Node> vfxPanel;
  // The window's next button, which a panel's own button may stand beside.
  Ref<Node> nextButton;
};

class IFinalPanel {
 public:
  virtual ~IFinalPanel() = default;
  // Each opening, as the window is prepared: whether the panel shows this time. A hidden one hears nothing more until
  // the next opening.
  virtual bool Prepare(const FinalPanelContext& context) = 0;
  virtual void OnShowStart() {}
  virtual void OnShowFinish() {}
  // Once the window's own progress and gift have played: the panel's step, the tip's flight for instance. `done` runs
  // once, when it has played.
  virtual void Play(Action done) { done(); }
  // Whether the shown panel needs its slot's room in the window, or stands elsewhere on the screen.
  virtual bool TakesRoom() const { return true; }
  // While true, the next button waits for this panel's Play.
  virtual bool HoldsNext() const { return false; }
  // The window's buttons became usable, or stopped being so; the panel's follow them.
  virtual void SetButtonsActive(bool /*active*/) {}
  virtual void OnCloseStart() {}
  virtual void OnCloseFinish() {}
};

// Makes a feature's panel on the slot node that a window gives it, once per window; the panel lives on that node.
using FinalPanelFactory = std::function<IFinalPanel&(Node& slot, FinalPanelWindow window)>;
void RegisterFinalPanel(FinalPanelPlace place, FinalPanelFactory make);
// Whether anything registered for `place`: a window makes no slot for a place without panels.
bool HasFinalPanels(FinalPanelPlace place);

class Dialog;

// The strip's slot under a window that ends a level, across the screen's foot; null when no panel registered for it.
inline constexpr float kBottomPanelHeight = 180;
Node* AddBottomPanelSlot(ui::Window& window);

// A window's panels of one place, made on its slot, and led through the window's steps in the order of registration.
class FinalPanels {
 public:
  void Make(FinalPanelPlace place, Node& slot, FinalPanelWindow window);
  // For this opening of `window`: its shown panels hear when it has shown, and when it starts and finishes closing.
  void Follow(Dialog& window) const;

  // Prepares each; says whether any shows.
  bool Prepare(const FinalPanelContext& context);
  void OnShowStart() const;
  void OnShowFinish() const;
  // Plays the shown panels one after another, then `done`. `owner` is the window: nothing runs after it went.
  void Play(Owner owner, Action done) const;
  bool HoldsNext() const;
  // Whether a shown panel needs the slot's room.
  bool TakesRoom() const;
  void SetButtonsActive(bool active) const;
  void OnCloseStart() const;
  void OnCloseFinish() const;

 private:
  struct Made {
    Ref<Node> node;
    Ref<IFinalPanel> panel;
    bool shown = false;
  };

  template <class Step>
  void EachShown(Step step) const;

  std::vector<Made> _panels;
};

}  // namespace morvane::dialogs
