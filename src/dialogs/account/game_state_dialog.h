#pragma once

#include <array>
#include <string>

#include "dialogs/host/dialog.h"
#include "frame/localization/language.h"

namespace morvane {
class Label;
}

namespace morvane::remote {
class GameState;
}

namespace morvane::ui {
class Button;
}

namespace morvane::dialogs {

// Shown when the cloud holds progress of another history than this device's: both side by side, and the player keeps
// one. There is no way out without a choice.
class GameStateDialog : public Dialog {
 public:
  void Set(const remote::GameState& currentGameState, const remote::GameState& cloudGameState);

  // What a snapshot holds, a line each: its date, the coins, the hints owned and the level of each language played.
  static std::string Describe(const remote::GameState& state, frame::Language current);

 private:
  void Layout(ui::Window& window) override;
  void Save(bool isCurrentGame);

  // The window's height without the two descriptions, which it grows to hold.
  static constexpr float defaultHeight = 490;
  static constexpr float kHeadingRoom = 70;
  static constexpr float kCardFoot = 14;

  // The cloud's first, then this device's.
  std::array<Ref<Label>, 2> textStateGames;
  std::array<Ref<Node>, 2> sides;
  std::array<Ref<ui::Button>, 2> buttons;
  Ref<Node> panelFrame;
};

void ShowGameStateDialog(const remote::GameState& currentGameState, const remote::GameState& cloudGameState);

}  // namespace morvane::dialogs
