/*
 * Shows a legal text in a scrolling card, or opens the publisher's web page in its place. The card
 * is built once and hidden; Open fills and shows it, and the close button hides it again for the
 * next use.
 */
#include "dialogs/account/legal_page_view.h"

#include "engine/host/device.h"
#include "engine/text/label.h"
#include "platform/services.h"
#include "ui/box.h"

namespace morvane::dialogs {
namespace {

constexpr Vec2 kCardSize{560, 900};
constexpr float kTextWidth = 480;

}  // namespace

void LegalPageView::OnCreate() {
  ui::Box root(this);
  root.Dim();
  ui::Box card = root.Card({.name = "Page", .at = ui::Center(), .size = kCardSize});
  title = &card.Label({.name = "Title", .style = ui::Heading, .at = ui::Top(60), .size = {440, 0}});
  ScrollView& list = card.List({.name = "Text", .at = ui::Fill({30, 110, 30, 40}), .spacing = 0});
  // The label sits in the list's content with a fixed width and a height that follows the text, so
  // a long page can scroll.
  body = &ui::Box(list.Content())
              .Label({.name = "PageText",
                      .style = ui::Body.Sized(24).Aligned(Align::Left, VerticalAlign::Top),
                      .at = ui::Top(0),
                      .size = {kTextWidth, 0},
                      .grow = Label::Grow::Height});
  card.CloseButton({.at = ui::TopRight(10, 10), .onClick = [this] { GetNode().SetActive(false); }});
  GetNode().SetActive(false);
}

void LegalPageView::Open(Page page) {
  const platform::PublisherSettings& settings = platform::Settings();
  const std::string& address = page == Page::Terms ? settings.termsUrl : settings.privacyUrl;
  // With an address set, the card is left as it was and its texts are not touched.
  if (!address.empty()) return device::OpenLink(address);
  ui::SetText(*title, page == Page::Terms ? "legal_terms_title" : "legal_privacy_title");
  ui::SetText(*body, page == Page::Terms ? "legal_terms_body" : "legal_privacy_body");
  GetNode().SetActive(true);
  GetNode().BringToFront();
}

}  // namespace morvane::dialogs
