/*
 * Builds the settings window's widgets and keeps the button texts of each row at one size. Layout
 * places the rows from top to bottom, wires their callbacks to the dialog's handlers and stores
 * the references that the rest of SettingsDialog uses. It also records the button rows and their
 * starting text size, which MatchButtonTexts needs when it runs later, as the window opens and at
 * each change of language.
 */
#include <algorithm>

#include "dialogs/settings/play_service_view.h"
#include "dialogs/settings/settings_dialog.h"
#include "engine/scene/world.h"
#include "engine/text/label.h"
#include "presentation/widgets/social_button_view.h"
#include "puzzle/controls/flag_view.h"
#include "ui/button.h"
#include "ui/window.h"

namespace morvane::dialogs {
namespace {

constexpr float kRowHeight = 70;
constexpr float kRowLabelInset = 24;
constexpr float kToggleInset = 70;
constexpr Vec2 kFlagSize{52, 50};
// The buttons' column, as wide as the switches; three of the buttons share its last row.
constexpr float kColumnWidth = 500;
constexpr float kButtonGap = 8;
// Two gaps of 8 leave 484 of the 500, so each button is about 161.3 wide.
constexpr Vec2 kRowButton{(kColumnWidth - 2 * kButtonGap) / 3, 80};
constexpr float kVersionUp = 28;
// The height of the button's centre above the bottom: 28 + 26 + 40 = 94, which puts its lower edge
// at 54, 26 above the version's position.
constexpr float kFeatureButtonUp = kVersionUp + 26 + kRowButton.y / 2;

}  // namespace

void SettingsDialog::Layout(ui::Window& window) {
  // Starts at the signed-in height; SocialUpdate sets the one that applies when Set runs.
  window.Frame({.title = "settings_title", .height = kPanelHeightSignedIn, .onClose = [this] { Close(false); }});
  _frame = window.frame;

  ui::Box switches = window.Column({.name = "Switches", .at = ui::Top(180), .size = {500, 0}, .spacing = 4});
  // Returns the row's node with its toggle, because the click-selection row must be hidden as a
  // whole; the other three callers keep only the toggle.
  const auto row = [&](const char* name, const char* text, std::function<void(bool)> onChange) {
    ui::Box line = switches.Inset({.name = name, .size = {500, kRowHeight}});
    line.Label({.name = "Label",
                .text = text,
                .style = ui::Body.Aligned(Align::Left),
                .at = ui::Left(kRowLabelInset + 150),
                .size = {300, 0}});
    Ref<ui::Toggle> toggle = &line.Toggle({.name = "Toggle", .at = ui::Right(kToggleInset), .onChange = onChange});
    return std::pair{Ref<Node>(line), toggle};
  };
  music = row("Music", "settings_music", [this](bool on) { Music(on); }).second;
  sound = row("Sound", "settings_sound", [this](bool on) { Sound(on); }).second;
  vibration = row("Vibration", "settings_vibration", [this](bool on) { VibrationOnClick(on); }).second;
  std::tie(clickSelectionRow, clickSelection) =
      row("ClickSelection", "settings_click_selection", [this](bool on) { ClickSelectionMode(on); });

  ui::Button& language = window.Button(
      {.name = "Language", .at = ui::Top(395), .size = {kColumnWidth, 88}, .onClick = [this] { Language(); }});
  ui::Box face(language.Face());
  flagView = &face.Add<puzzle::FlagView>({.name = "Flag", .at = ui::Left(56, 4), .size = kFlagSize});
  languageName = &face.Label({.name = "Name", .style = ui::On(ui::Sky, 30), .at = ui::Center(30, 4), .size = {280, 0}});

  ui::Box id = window.Group({.name = "PlayerId", .at = ui::Top(478), .size = {480, 64}});
  uniqueIdButton = &id.GetNode().Add<Touchable>();
  uniqueIdButton->Click.Subscribe(this, [this] { CopyUniqueId(); });
  uniqueId = &id.Label({.name = "Id", .style = ui::Caption, .at = ui::Center()});
  // Shares the centre of the group with the id; only alpha decides which of the two is seen, and
  // CopyUniqueId swaps it.
  copied = &id.Label({.name = "Copied", .text = "settings_copied", .style = ui::Caption, .at = ui::Center()});

  // Must be added before _buttonRows is filled, which reads the labels of its two buttons.
  playServiceView =
      &window.Add<PlayServiceView>({.name = "PlayService", .at = ui::Top(595), .size = {kColumnWidth, 170}});

  ui::Box buttons = window.Row({.name = "Buttons", .at = ui::Top(730), .spacing = kButtonGap});
  ui::Button& authors = buttons.Button(
      {.name = "Authors", .text = "settings_authors", .size = kRowButton, .onClick = [this] { AboutAuthors(); }});
  ui::Button& rate = buttons.Button(
      {.name = "Rate", .text = "settings_rate", .tone = ui::Basil, .size = kRowButton, .onClick = [this] { Rs(); }});
  ui::Button& quit =
      buttons.Button({.name = "Quit", .text = "settings_quit", .tone = ui::Tomato, .size = kRowButton, .onClick = [] {
                        world::RequestQuit();
                      }});
  // Each row of buttons shows its texts at one size, so that they read as a set, however long each is.
  _buttonRows = {{playServiceView->leaderBoardButton->label, playServiceView->achievementsButton->label},
                 {authors.label, rate.label, quit.label}};
  // Taken before MatchButtonTexts has changed any style, since that method overwrites the labels'
  // own sizes.
  _buttonTextSize = authors.label->Style().size;

  ui::Button& signOut =
      window.Button({.name = "SocialOut", .tone = ui::Sky, .at = ui::Top(818), .size = {300, 76}, .onClick = [this] {
                       InOrOutSocial();
                     }});
  socialNetworkButtonExit = &signOut.GetNode().Add<presentation::SocialButtonView>(*signOut.label);

  versionText = &window.Label({.name = "Version", .style = ui::Caption, .at = ui::Bottom(kVersionUp)});
  // A feature's button has a row of its own above the version, as large as the buttons of the row above.
  if (const SettingsFeatureButton* button = FindSettingsButton()) {
    featureSlot =
        window.Group({.name = "FeatureButton", .at = ui::Bottom(kFeatureButtonUp), .size = kRowButton}).GetNode();
    if (button->make) button->make(*featureSlot);
  }
}

void SettingsDialog::MatchButtonTexts() {
  for (const std::vector<Ref<Label>>& row : _buttonRows) {
    float size = _buttonTextSize;
    for (const Ref<Label>& text : row) {
      // Back to the full size first: the width must be measured at that size, and a text shrunk
      // for a long language can grow again for a shorter one.
      text->SetStyle(text->Style().Sized(_buttonTextSize));
      const float width = text->PreferredWidth();
      // Takes width to grow in proportion to size: at size 30, a text 200 wide in a label of 150
      // gives 30 * 150 / 200 = 22.5, and the smallest such result in the row wins.
      if (width > text->GetNode().Width()) size = std::min(size, _buttonTextSize * text->GetNode().Width() / width);
    }
    for (const Ref<Label>& text : row) text->SetStyle(text->Style().Sized(size));
  }
}

}  // namespace morvane::dialogs
