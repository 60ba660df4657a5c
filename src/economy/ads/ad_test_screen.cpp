/*
 * Shows the advertising client's test report and keeps it current while the screen is open.
 * OnCreate builds the rows hidden; Open fills them at once and starts a loop that reads the report
 * again, and Close cancels that loop.
 */
#include "economy/ads/ad_test_screen.h"

#include "engine/scene/node.h"
#include "engine/task/waits.h"
#include "engine/text/label.h"
#include "engine/util/strings.h"
#include "frame/device/hardware_buttons_controller.h"
#include "frame/registry/manager_singletons.h"
#include "platform/ads/ads_client.h"
#include "ui/button.h"

namespace morvane::economy {
namespace {

std::string FillOf(const platform::AdUnitReport& unit) {
  if (!unit.wanted) return "Not asked for by the game";
  if (unit.loaded) return "Ready, from " + unit.network;
  return unit.loading ? "Loading..." : "Nothing to show";
}

// With three networks on and none off the text is "3 networks on. Off: none".
std::string NetworksText(const platform::AdsTestReport& report) {
  std::string text = fmt::format("{} networks on. Off: {}", report.networksOn.size(),
                                 report.networksOff.empty() ? "none" : strings::Join(report.networksOff, ", "));
  if (report.testMode) text += ". Test mode: no revenue.";
  return text;
}

}  // namespace

void AdTestScreen::OnCreate() {
  Layout();
  GetNode().SetActive(false);
}

void AdTestScreen::Open() {
  // The back key closes the screen, as it would the client's own, before it reaches the window under it.
  auto* buttons = frame::Services().Find<frame::HardwareButtonsController>();
  // The handler stays registered after Close, so the flag lets only the first opening add it.
  // While the screen is hidden the handler answers false and leaves the key to others.
  if (buttons && !std::exchange(_takesBackKey, true)) {
    buttons->AddHandler(this, frame::HardwareButtonsController::kFullScreenPriority, [this] {
      if (!GetNode().IsActive()) return false;
      Close();
      return true;
    });
  }
  GetNode().SetActive(true);
  Refresh();
  _refresh = Spawn(this, KeepFresh());
}

void AdTestScreen::Close() {
  _refresh.Cancel();
  GetNode().SetActive(false);
}

Task<> AdTestScreen::KeepFresh() {
  for (;;) {
    // Unscaled time keeps the refresh going while the game's own time is stopped.
    co_await Delay(kRefreshSeconds, TimeBase::Unscaled);
    Refresh();
  }
}

void AdTestScreen::Refresh() {
  const platform::AdsTestReport report = platform::Ads().TestReport();
  // Rows are found by format, not by position, so the report may list its units in another order.
  // A unit without a row is passed over.
  for (const platform::AdUnitReport& unit : report.units) {
    for (UnitRow& row : rows) {
      if (row.format != unit.format) continue;
      row.fill->SetText(FillOf(unit));
      row.results->SetText(unit.results.empty() ? "-" : strings::Join(unit.results, "\n"));
      row.show->SetInteractable(unit.loaded);
    }
  }
  networks->SetText(NetworksText(report));
}

}  // namespace morvane::economy
