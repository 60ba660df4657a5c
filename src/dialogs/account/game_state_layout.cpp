/*
 * Lays out two cards side by side, the cloud's at index 0 and the device's at index 1, with a
 * button for each below. The texts stay empty and the heights provisional until
 * GameStateDialog::Set fills them in through the references stored here.
 */
#include "dialogs/account/game_state_dialog.h"
#include "ui/window.h"

namespace morvane::dialogs {
namespace {

constexpr float kSideWidth = 236;
constexpr float kSidesTop = 150;
// With the row's spacing of 36, the buttons' centres are 216 + 36 = 252 apart, the same as the
// cards' centres, so each button can stand under its card.
constexpr Vec2 kChoiceSize{216, 84};

}  // namespace

void GameStateDialog::Layout(ui::Window& window) {
  window.Frame({.title = "game_state_title", .height = defaultHeight});
  window.Label(
      {.name = "Body", .text = "game_state_body", .style = ui::Body.Sized(25), .at = ui::Top(75), .size = {480, 110}});
  const std::pair<const char*, const char*> headings[] = {{"Cloud", "game_state_cloud"},
                                                          {"Device", "game_state_device"}};
  for (int side = 0; side < 2; ++side) {
    // Gives 236 / 2 + 8 = 126, so the cards are centred at -126 and 126 with a gap of 16 between
    // them.
    const float x = (side == 0 ? -1 : 1) * (kSideWidth / 2 + 8);
    ui::Box card = window.Inset(
        {.name = headings[side].first, .at = ui::Top(kSidesTop, x).Pivoted(0.5f, 1), .size = {kSideWidth, 200}});
    sides[side] = card;
    card.Label({.name = "Heading",
                .text = headings[side].second,
                .style = ui::Heading.Sized(28),
                .at = ui::Top(36),
                .size = {210, 0}});
    // The insets are the same two constants that Set adds to the text's height, so the label gets
    // exactly the height measured. It must not grow by itself, as Set sizes the card around it.
    textStateGames[side] = &card.Label({.name = "State",
                                        .style = ui::Body.Sized(24).Aligned(Align::Center, VerticalAlign::Top),
                                        .at = ui::Fill({14, kHeadingRoom, 14, kCardFoot}),
                                        .grow = Label::Grow::No});
  }
  panelFrame = window.frame;
  ui::Box choices = window.Row({.name = "Choices", .at = ui::Bottom(60), .spacing = 36});
  buttons[0] = &choices.Button(
      {.name = "KeepCloud", .text = "game_state_keep", .size = kChoiceSize, .onClick = [this] { Save(false); }});
  // This device's progress is the safe default, so it is the one that carries a bot onward.
  buttons[1] = &choices.Button(
      {.name = "Primary", .text = "game_state_keep", .tone = ui::Basil, .size = kChoiceSize, .onClick = [this] {
         Save(true);
       }});
  buttons[1]->GetNode().SetPrimary(true);
}

}  // namespace morvane::dialogs
