#pragma once

#include <functional>
#include <vector>

#include "dialogs/host/dialog.h"

namespace morvane {
class Label;
}

namespace morvane::puzzle {
class FlagView;
}

namespace morvane::presentation {
class SocialButtonView;
}

namespace morvane::ui {
class Toggle;
}

namespace morvane::dialogs {

class PlayServiceView;

// A feature's button in the settings window (the test panel's): made once on its slot as the window is laid out, and
// shown at each opening while `isShown` holds; it takes taps only once the window has shown.
struct SettingsFeatureButton {
  std::function<void(Node& slot)> make;
  std::function<bool()> isShown;
};
void RegisterSettingsButton(SettingsFeatureButton button);
// Null when no feature registered one.
const SettingsFeatureButton* FindSettingsButton();

// The player's switches (music, sound, vibration, tapping letters), the language, who they are and who made the game.
// Every switch is stored and heard at once.
class SettingsDialog : public Dialog {
 public:
  // From the game screen, a change of language restarts the level behind the doors.
  void Set(bool isGameScreen, Action finishStayHere);

 private:
  void Layout(ui::Window& window) override;
  void Initialized() override;
  void SubscribeWhileOpen() override;
  void Show() override;

  void Music(bool on);
  void Sound(bool on);
  void VibrationOnClick(bool on);
  void ClickSelectionMode(bool on);
  void Language();
  void AboutAuthors();
  void Rs();
  void CopyUniqueId();
  void RefreshSwitches();
  // Shows the sign-out button exactly while signed in to the social network, and sizes the panel for it.
  void SocialUpdate(bool moment);
  void InOrOutSocial();
  // Each row of the panel's buttons shows its texts at one size, the largest at which each of them fits.
  void ShowLanguage();
  void MatchButtonTexts();

  // The panel's height with the sign-out button, and without it.
  static constexpr float kPanelHeightSignedIn = 1040;
  static constexpr float kPanelHeightSignedOut = 950;
  // The row that a feature's button takes above the version.
  static constexpr float kFeatureRowHeight = 88;

  Ref<ui::Toggle> music;
  Ref<ui::Toggle> sound;
  Ref<ui::Toggle> vibration;
  Ref<ui::Toggle> clickSelection;
  Ref<Node> clickSelectionRow;
  Ref<puzzle::FlagView> flagView;
  Ref<Label> languageName;
  Ref<Label> uniqueId;
  Ref<Label> copied;
  Ref<Touchable> uniqueIdButton;
  Ref<Label> versionText;
  Ref<PlayServiceView> playServiceView;
  Ref<presentation::SocialButtonView> socialNetworkButtonExit;
  std::vector<std::vector<Ref<Label>>> _buttonRows;
  float _buttonTextSize = 0;

  Tween _copySequence;
  Tween _changeSize;
  Ref<Node> _frame;
  // The feature's button, absent without one.
  Ref<Node> featureSlot;
  Action _finishStayHere;
  bool _isGameScreen = false;
};

void ShowSettingsDialog(bool isGameScreen, Action finishStayHere = {});

}  // namespace morvane::dialogs
