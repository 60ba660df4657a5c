/*
 * Builds the terms window and wires its controls to the dialog. The background and the panel are
 * kept for the closing animation, the button and the toggle for ReInit and SetStateButton, and the
 * page for OnClickUrl. The labels of the two link buttons are first narrowed and then matched in
 * size.
 */
#include <algorithm>

#include "dialogs/account/legal_page_view.h"
#include "dialogs/account/term_use_dialog.h"
#include "ui/window.h"

namespace morvane::dialogs {
namespace {

constexpr Vec2 kLinkSize{230, 76};
// A long word would otherwise run into the round ends of its button.
constexpr float kLinkTextInset = 14;

void KeepOffTheEnds(ui::Button& link) {
  Placement place = link.label->GetNode().GetPlacement();
  place.sizeDelta.x -= 2 * kLinkTextInset;
  link.label->GetNode().SetPlacement(place);
}

// The two links are a pair: both read at the size at which the longer one fits.
void SizeAlike(Label& one, Label& other) {
  const auto fits = [](Label& text) {
    // Shrinks in proportion and never enlarges: text 250 wide at size 30 in a label 200 wide gives
    // 30 * 0.8 = 24. The floor of 1 under the preferred width avoids a division by zero for empty
    // text.
    return text.Style().size * std::min(1.f, text.GetNode().Width() / std::max(text.PreferredWidth(), 1.f));
  };
  const float size = std::min(fits(one), fits(other));
  one.SetStyle(one.Style().Sized(size));
  other.SetStyle(other.Style().Sized(size));
}

}  // namespace

void TermUseDialog::Layout() {
  ui::Window window(GetNode());
  background = window.Background().GetNode();
  panel = window.Panel();
  // The chef peeps out from behind the frame to welcome the player.
  window.Rig({.name = "Chef", .rig = "chef", .clip = "idle", .at = ui::Center(0, 330), .size = {0, 300}});
  window.Frame({.title = "terms_title", .height = 700, .y = -90});
  window.Label({.name = "Body",
                .text = "terms_body",
                .style = ui::Body.Sized(25),
                .at = ui::Top(130),
                .size = {480, 250},
                .grow = Label::Grow::No});

  ui::Box links = window.Row({.name = "Links", .at = ui::Top(310), .spacing = 16});
  // The index 0 means the terms in OnClickUrl, and any other number the privacy notice.
  ui::Button& terms = links.Button(
      {.name = "Terms", .text = "terms_link_terms", .size = kLinkSize, .onClick = [this] { OnClickUrl(0); }});
  ui::Button& privacy = links.Button(
      {.name = "Privacy", .text = "terms_link_privacy", .size = kLinkSize, .onClick = [this] { OnClickUrl(1); }});
  // Narrowing must come first, since SizeAlike measures the labels' widths: a label 230 wide
  // offers 202 after losing twice 14.
  KeepOffTheEnds(terms);
  KeepOffTheEnds(privacy);
  SizeAlike(*terms.label, *privacy.label);

  ui::Box agree = window.Inset({.name = "Agree", .at = ui::Top(410), .size = {476, 84}});
  toggle =
      &agree.Toggle({.name = "Toggle", .at = ui::Left(70), .onChange = [this](bool on) { OnValueChangedToggle(on); }});
  agree.Label({.name = "Label",
               .text = "terms_agree",
               .style = ui::Body.Sized(24).Aligned(Align::Left),
               .at = ui::Left(290),
               .size = {320, 70}});

  button = &window.PrimaryButton({.text = "terms_accept", .onClick = [this] { OnClickApply(); }});
  page = &ui::Box(GetNode()).Add<LegalPageView>({.name = "LegalPage", .at = ui::Fill()});
}

}  // namespace morvane::dialogs
