/*
 * Builds the window that AboutAutorsDialog::Set later adjusts. Layout has to run before Set, which
 * dereferences both authorsPage and page: it shows or hides the button by the publisher's settings
 * and hides the legal page.
 */
#include "dialogs/account/about_authors_dialog.h"
#include "dialogs/account/legal_page_view.h"
#include "ui/window.h"

namespace morvane::dialogs {
namespace {

// Two of these and the row's spacing take 230 + 16 + 230 = 476, just within the 480 of the texts
// above.
constexpr Vec2 kLinkSize{230, 76};

}  // namespace

void AboutAutorsDialog::Layout(ui::Window& window) {
  window.Rig({.name = "Chef", .rig = "chef", .clip = "idle", .at = ui::Center(0, 330), .size = {0, 300}});
  window.Frame({.title = "authors_title", .height = 700, .y = -90, .onClose = [this] { Close(false); }});
  window.Label(
      {.name = "Body", .text = "authors_body", .style = ui::Body.Sized(25), .at = ui::Top(150), .size = {480, 130}});
  window.Label(
      {.name = "Credits", .text = "authors_credits", .style = ui::Caption, .at = ui::Top(310), .size = {480, 170}});
  ui::Box links = window.Row({.name = "Links", .at = ui::Top(455), .spacing = 16});
  // The handlers read page when clicked, not now, so it does not matter that it is assigned only
  // at the end of this method.
  links.Button({.name = "Terms", .text = "terms_link_terms", .size = kLinkSize, .onClick = [this] {
                  page->Open(LegalPageView::Page::Terms);
                }});
  links.Button({.name = "Privacy", .text = "terms_link_privacy", .size = kLinkSize, .onClick = [this] {
                  page->Open(LegalPageView::Page::Privacy);
                }});
  authorsPage = window
                    .Button({.name = "AuthorsPage",
                             .text = "authors_page",
                             .tone = ui::Cream,
                             .at = ui::Bottom(60),
                             .size = {300, 76},
                             .onClick = [this] { OnClickAuthorsPage(); }})
                    .GetNode();
  // It goes on the dialog's own node and fills that, so the legal page is not confined to the
  // window's frame.
  page = &ui::Box(GetNode()).Add<LegalPageView>({.name = "LegalPage", .at = ui::Fill()});
}

}  // namespace morvane::dialogs
