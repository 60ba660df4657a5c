#pragma once

#include <vector>

#include "dialogs/tutorials/i_tutorial.h"
#include "engine/scene/component.h"

namespace morvane::puzzle {

class Platter;

// The buttons of tap mode, as one thing for the guided level to lift.
class AlternativeEnterButtons : public Component, public dialogs::ITutorial {
 public:
  Node& GetRectTransform() override { return GetNode(); }

  Ref<Node> checkButton;
  Ref<Node> exitButton;
  Ref<Node> infoButton;
};

// A word is either swiped or tapped in. Tap mode lasts for one word, and swaps the buttons around the pizza for its
// own.
class SelectionModeSwitcher : public Component {
 public:
  explicit SelectionModeSwitcher(Platter& platter) : _platter(platter) {}

  static bool ClickSelectionMode() { return _clickSelectionMode; }
  // Switching on is refused where the level, the configuration or the player's setting does not allow it.
  void SetClickSelectionMode(bool active);

  // Something that makes room while tap mode is on. It comes back only if tap mode was what hid it.
  void AddSwipeModeButton(Node& button) { _swipeModeButtons.emplace_back(button); }
  AlternativeEnterButtons& Buttons() const { return *buttons; }

 private:
  void OnCreate() override;
  void OnDestroy() override { _clickSelectionMode = false; }
  void SetSwipeButtonsActivity(bool active);
  void ShowTutorial();
  void PushCheckButton();
  void PushExitButton();

  static inline bool _clickSelectionMode = false;

  Ref<AlternativeEnterButtons> buttons;

  Platter& _platter;
  std::vector<Ref<Node>> _swipeModeButtons;
  std::vector<Ref<Node>> _hiddenButtons;
};

}  // namespace morvane::puzzle
