#pragma once

#include <optional>
#include <string>
#include <vector>

#include "dialogs/host/dialog.h"
#include "dialogs/tutorials/tutorial_setting.h"
#include "ui/text.h"

namespace morvane {
class Label;
class Rig;
}  // namespace morvane

namespace morvane::ui {
class Button;
}

namespace morvane::dialogs {

class ITutorial;

// Dims the screen and lifts the elements that one tutorial is about above the dimmer, with a text, the glove, a
// button and the chef beside the first. Using a lifted element or the button marks the tutorial used and closes the
// window; the close button and the back key close it unused, unless the tutorial forbids them.
class TutorialDialog : public FullScreenDialog {
 public:
  // Each kind is shown once: its flag is written at once, before the window has even finished coming in.
  void ReInit(TutorialTypeDialog tutorialTypeDialog, Action actionCloseFinish, Action actionCloseStart,
              Action actionShowStart, std::string postfixNameEvent);

  void MarkUse() { _isMarkUse = true; }
  TutorialTypeDialog CurrentTutorialTypeDialog() const { return _type; }

  // Writes another text into the open window, and lays it out again. An empty key hides it.
  void UpdateBodyText(ui::Text text);
  // Whether one of its targets lies inside `root`.
  bool HoldsTargetsOf(const Node& root) const;

 private:
  struct Lifted {
    ITutorial* target;
    // The object behind the target: when its screen goes while it is lifted, so does it, and the lifted node is left
    // over in this window.
    Owner owner;
    Ref<Node> node;
    Ref<Node> parent;
    int siblingIndex;
  };

  // A lifted target whose object is gone closes the window, and what was left of it goes too.
  void Update() override;
  bool DropGoneTargets();

  void Layout(ui::Window& window) override;
  void FillTargets();
  void FillDailyLevelTargets();
  void LiftTargets();
  void GiveTargetsBack();
  void ReInitPosition();
  void PlacePointer(Node& first);
  void PlaceChefs();
  void ButtonOnClick();
  void CloseFinish(Action callback);

  Ref<Node> view;
  Ref<Node> bodyCard;
  Ref<Label> bodyText;
  Ref<ui::Button> button;
  Ref<ui::Button> closeButton;
  Ref<Node> pointer;
  Ref<Rig> chef;
  Ref<Rig> chefSmall;

  TutorialTypeDialog _type = TutorialTypeDialog::Ignore;
  const TutorialSetting* _setting = nullptr;
  std::vector<ITutorial*> _targets;
  std::vector<Lifted> _lifted;
  // A kind may have a step of its own to run when it closes, before the caller's.
  Action _viewCloseAction;
  // A kind that words its text itself, after its targets are known.
  std::optional<ui::Text> _ownBodyText;
  Tween _pointerBounce;
  bool _isMarkUse = false;
};

void ShowTutorialDialog(TutorialTypeDialog type, Action actionCloseFinish = {}, Action actionCloseStart = {},
                        Action actionShowStart = {}, std::string postfixNameEvent = {});

// What using a tutorial does: marks the open window used and closes it as soon as no window moves.
void MarkUseAndClose();

// The open tutorial window, or null.
TutorialDialog* OpenTutorialDialog();

// Closes the open tutorial window if it lifted something from the game screen, which is going away; it would hold
// out a button that nothing answers any more.
void CloseTutorialOfGameScreen();

}  // namespace morvane::dialogs
