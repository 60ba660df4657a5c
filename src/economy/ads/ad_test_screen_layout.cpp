/*
 * Lays out the testers' screen: a column with one row for each advertisement format, and the
 * networks under it. Each row's labels and button go into `rows`, where Refresh finds them by
 * format. The positions are derived from the row's size and count, but the window's height is a
 * number of its own and must be checked when those change.
 */
#include "economy/ads/ad_test_screen.h"
#include "ui/window.h"

namespace morvane::economy {
namespace {

constexpr float kHeight = 1000;
constexpr Vec2 kRowSize{520, 156};
constexpr float kRowGap = 12;
// Four rows of 156 and three gaps of 12 make 660.
constexpr float kColumnHeight = AdTestScreen::kUnits * kRowSize.y + (AdTestScreen::kUnits - 1) * kRowGap;
// Under the units, the networks: enough for two lines of those that are off.
constexpr float kNetworksTop = 16 + kColumnHeight + 16 + 60;
constexpr Vec2 kShowSize{150, 72};
constexpr float kTextLeft = 20;
// Three margins are taken off: before the text, between text and button, and after the button.
// That leaves 520 - 150 - 60 = 310.
constexpr float kTextWidth = kRowSize.x - kShowSize.x - 3 * kTextLeft;

struct Unit {
  platform::AdFormat format;
  const char* name;
};
// The size comes from kUnits, so a larger kUnits without a new entry here would leave a row with a
// null name.
constexpr std::array<Unit, AdTestScreen::kUnits> kUnitRows{{
    {platform::AdFormat::Banner, "Banner"},
    {platform::AdFormat::Interstitial, "Interstitial"},
    {platform::AdFormat::Rewarded, "Rewarded"},
    {platform::AdFormat::Native, "Native"},
}};

}  // namespace

void AdTestScreen::Layout() {
  ui::Window window(GetNode());
  window.Frame({.title = ui::Literal("Ad test screen"), .height = kHeight, .onClose = [this] { Close(); }});
  // The offset is to the column's middle: 16 + 330 = 346 puts its top edge 16 below the top.
  ui::Box list = window.Column({.name = "Units", .at = ui::Top(16 + kColumnHeight / 2), .spacing = kRowGap});
  for (size_t index = 0; index < kUnitRows.size(); ++index) {
    const auto [format, name] = kUnitRows[index];
    ui::Box row = list.Inset({.name = name, .size = kRowSize});
    const float textX = kTextLeft + kTextWidth / 2;
    row.Label({.name = "Name",
               .text = ui::Literal(name),
               .style = ui::Heading.Sized(28).Aligned(Align::Left),
               .at = ui::TopLeft(textX, 26),
               .size = {kTextWidth, 36}});
    // Must be set for each row, as it is the key by which Refresh matches the report.
    rows[index].format = format;
    rows[index].fill = &row.Label({.name = "Fill",
                                   .style = ui::Body.Sized(22).Aligned(Align::Left),
                                   .at = ui::TopLeft(textX, 62),
                                   .size = {kTextWidth, 30}});
    rows[index].results = &row.Label({.name = "Results",
                                      .style = ui::Caption.Sized(18).Aligned(Align::Left, VerticalAlign::Top),
                                      .at = ui::TopLeft(textX, 113),
                                      .size = {kTextWidth, 66}});
    // The click captures the format by value, since the loop's variable is gone by the time the
    // button is pressed.
    rows[index].show = &row.Button({.name = "Show",
                                    .text = ui::Literal(format == platform::AdFormat::Banner ? "Show/hide" : "Show"),
                                    .at = ui::Right(kTextLeft + kShowSize.x / 2),
                                    .size = kShowSize,
                                    .onClick = [format] { platform::Ads().ShowTestUnit(format); }});
  }
  networks = &window.Label(
      {.name = "Networks", .style = ui::Caption.Sized(20), .at = ui::Top(kNetworksTop), .size = {kRowSize.x, 120}});
}

}  // namespace morvane::economy
