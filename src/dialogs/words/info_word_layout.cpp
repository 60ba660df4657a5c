#include "dialogs/words/info_word_dialog.h"
#include "frame/loading/loading_progress.h"
#include "ui/window.h"

namespace morvane::dialogs {
namespace {

constexpr float kReportHeight = 72;

}  // namespace

void InfoWordDialog::Layout(ui::Window& window) {
  window.Frame({.title = "dialog_ok", .height = 900, .onClose = [this] { Close(false); }});
  title = window.title;
  ui::Box page = window.Inset({.name = "WebView", .at = ui::Fill({4, 8, 4, kReportHeight + 2 * ui::kGap})});
  webViewPanel = &page.List({.name = "Page", .at = ui::Fill(14), .padding = 6});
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
}

}  // namespace morvane::dialogs
