/*
 * Builds the nodes of the coin bar under a given parent and hands their pointers to a
 * PiggyBankProgressView, which is returned for the caller to drive. The width in `options` sets
 * both the drawn bar and the positions that go with its fill points, so the two stay matched.
 */
#include "economy/piggy_bank/piggy_bank_progress_layout.h"

#include "economy/piggy_bank/piggy_bank_views.h"

namespace morvane::economy {
namespace {

constexpr ProgressPoints kFills{0.06f, 0.1f, 1.f};
constexpr float kMarkUp = 32;

}  // namespace

PiggyBankProgressView& LayOutPiggyBankProgress(ui::Box parent, const ui::NodeOptions& options) {
  ui::Box group = parent.Group(options);
  auto& view = group.GetNode().Add<PiggyBankProgressView>();
  const float width = options.size.x;
  view.lightCanvasGroup = group
                              .Image({.name = "Light",
                                      .sprite = "ui/glow",
                                      .size = {width + 80, options.size.y + 70},
                                      .color = ui::Cheese.light})
                              .GetNode();
  view.progressImage = &group.Bar({.name = "Bar", .tone = ui::Cheese, .at = ui::Fill(), .size = options.size});
  ui::Box end = group.Group({.name = "Max", .at = ui::Right(-6), .size = {60, 60}});
  end.Image({.name = "Coin", .sprite = "ui/coin", .size = {54, 54}});
  view.maxText = &end.Label({.name = "Text", .style = ui::Outlined(ui::Cheese.lip, 22), .at = ui::Fill()});
  // A green tag on the bar where the piggy bank opens, its threshold written in it.
  ui::Box mark = group.Group({.name = "OpenMark", .at = ui::Center(0, kMarkUp), .size = {64, 40}});
  view.openMark = mark;
  mark.Image({.name = "Tag", .sprite = "piggy_bank/open_mark", .at = ui::Fill()});
  view.openText =
      &mark.Label({.name = "Text", .style = ui::Outlined(ui::Basil.lip, 21), .at = ui::Fill({4, 2, 4, 10})});
  view.minOneMinTwoMaxProgress = kFills;
  // Each position is its fill share measured from the bar's middle. A width of 400 gives -200 + 24
  // = -176, -200 + 40 = -160 and 200. Changing a share in kFills moves its position along with it.
  view.minOneMinTwoMaxXPosition = {-width / 2 + kFills[0] * width, -width / 2 + kFills[1] * width, width / 2};
  return view;
}

}  // namespace morvane::economy
