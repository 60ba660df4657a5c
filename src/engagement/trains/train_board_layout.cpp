/*
 * Builds the child nodes of the trains board and stores pointers to those that the view code
 * changes later, so it has to run before any other method touches them.
 */
#include "engagement/trains/train_logic_mechanic.h"
#include "engine/gfx/image.h"
#include "engine/text/label.h"
#include "ui/box.h"

namespace morvane::engagement {
namespace {

constexpr float kIconSize = 70;
constexpr Vec2 kInfinitySize{64, 34};

}  // namespace

void EasyStartMechanicsBoardView::Layout() {
  ui::Box board(this);
  ui::Box plate = board.Pill({.name = "Plate", .at = ui::Fill({20, 6, 0, 6})});
  mechanicIconRectTransform =
      board.Image({.name = "Icon", .sprite = "train/icon", .at = ui::Left(kIconSize / 2 + 4), .size = Vec2(kIconSize)})
          .GetNode();
  amountText = &plate.Label(
      {.name = "Amount", .style = ui::Outlined(ui::Ink, 30), .at = ui::Fill({kIconSize + 4, 4, 16, 4}), .size = {}});
  // ReInitView puts the sign back to its own constant for this place, so a change here must be
  // made there too.
  infinityIconRectTransform =
      plate.Image({.name = "Infinity", .sprite = "train/infinity", .at = ui::Right(52, 8), .size = kInfinitySize})
          .GetNode();
  timerText =
      &plate.Label({.name = "Timer", .style = ui::Outlined(ui::Ink, 20), .at = ui::Right(52, -16), .size = {96, 26}});
  // An empty node at the icon's place, which gives the plumes their starting point.
  plume = board.Group({.name = "PlumeFrom", .at = ui::Left(kIconSize / 2 + 4), .size = Vec2(10)}).GetNode();
  GetNode().SetTakesInput(false);
}

}  // namespace morvane::engagement
