/*
 * Lays out a modal window as a dimmer, a panel and, once Frame is called, a wooden frame with a
 * paper and a ribbon. Box builds into _node, which moves from the panel to the paper on the way.
 */
#include "ui/window.h"

namespace morvane::ui {
namespace {

constexpr float kRibbonHeight = 112;
constexpr float kRibbonDrop = 20;
constexpr Margins kTitleMargins{66, 6, 66, 32};
constexpr Margins kPaperMargins{34, 78, 34, 46};
// The ribbon leaves the frame's corner to the cross.
constexpr float kRoomForCross = 84;

}  // namespace

Window::Window(Node& root) : Box(root), _background(Dim("Background")), _panel(Group({.name = "Panel", .at = Fill()})) {
  _node = &_panel.GetNode();
}

void Window::Frame(const FrameOptions& options) {
  Box wood(_panel.Image(
      {.name = "Frame", .sprite = "ui/window", .at = Center(0, options.y), .size = {options.width, options.height}}));
  frame = wood;
  frame->Add<Touchable>();
  _node = &wood.Group({.name = "Paper", .at = Fill(kPaperMargins)}).GetNode();

  // With a cross, a frame 700 wide gets a ribbon of 616; without one, the full 700.
  const Vec2 ribbonSize{options.width - (options.onClose ? kRoomForCross : 0), kRibbonHeight};
  Box ribbon = wood.Pill({.name = "Ribbon", .sprite = "ui/ribbon", .at = Top(kRibbonDrop), .size = ribbonSize});
  title = ribbon.Label({.name = "Title", .text = options.title, .style = Title, .at = Fill(kTitleMargins)});
  if (options.onClose) close = wood.CloseButton({.at = TopRight(30, 26), .onClick = options.onClose});
}

}  // namespace morvane::ui
