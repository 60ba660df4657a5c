/*
 * Builds the dialog's window: a scrolling page with a loading cover over it, a report button at
 * the foot, and a second panel for a page that cannot be had. The nodes are kept in the dialog's
 * references, through which the rest of the class fills and switches them.
 */
#include "dialogs/words/info_word_dialog.h"
#include "frame/loading/loading_progress.h"
#include "ui/window.h"

namespace morvane::dialogs {
namespace {

constexpr float kReportHeight = 72;

}  // namespace

void InfoWordDialog::Layout(ui::Window& window) {
  window.Frame({.title = "dialog_ok", .height = kPageHeight, .onClose = [this] { Close(false); }});
  title = window.title;
  frame = window.frame;
  // The bottom margin keeps the page clear of the report button: the button and two gaps are left
  // free under it.
  ui::Box page = window.Inset({.name = "WebView", .at = ui::Fill({4, 8, 4, kReportHeight + 2 * ui::kGap})});
  pagePanel = page.GetNode();
  webViewPanel = &page.List({.name = "Page", .at = ui::Fill(14), .padding = 6});
  // The height starts at 0 and grows with the text at a fixed width of 440, so a long page becomes
  // something to scroll.
  pageText = &ui::Box(webViewPanel->Content())
                  .Label({.name = "Text",
                          .style = ui::Body.Sized(24).Aligned(Align::Left, VerticalAlign::Top),
                          .size = {440, 0},
                          .grow = Label::Grow::Height});
  ui::Box cover = page.Group({.name = "Loading", .at = ui::Fill()});
  loading = cover;
  loadingProgress = &cover.Add<frame::LoadingProgress>({.name = "Indicator", .size = {140, 140}});
  bandWordButton = &window.Button({.name = "Report",
                                   .text = "complain_about_bad_word",
                                   .at = ui::Bottom(kReportHeight / 2 + ui::kGap / 2),
                                   .size = {400, kReportHeight},
                                   .onClick = [this] { ShowBadWordDialog(); }});
  // Without its page the window shrinks to a book and a sentence above the same button.
  ui::Box unavailable = window.Group({.name = "Unavailable", .at = ui::Fill()});
  unavailablePanel = unavailable.GetNode();
  unavailable.Image({.name = "Book", .sprite = "ui/icon_dictionary", .at = ui::Top(66), .size = {96, 96}});
  unavailable.Label(
      {.name = "Body", .text = "info_word_unavailable", .style = ui::Body, .at = ui::TopBand(112, 126, 24)});
  // Hidden from the start, since it shares the window with the page.
  unavailablePanel->SetActive(false);
}

}  // namespace morvane::dialogs
