/*
 * Builds the score line and leaves it transparent until Show. The label hangs on the line, not on
 * the plate, so resizing the plate leaves the label's bounds alone.
 */
#include "engine/text/label.h"
#include "presentation/widgets/score_view.h"
#include "ui/box.h"

namespace morvane::presentation {

void ScoreView::OnCreate() {
  ui::Box line(this);
  ui::Box plate = line.Pill({.name = "Plate", .sprite = "ui/inset", .at = ui::Center(), .size = {maxWidth, 30}});
  backgroundRectTransform = &plate.GetNode();
  TextStyle style = ui::Caption.Sized(19);
  style.wrap = false;
  scoreText =
      &line.Label({.name = "Score", .style = style, .at = ui::Fill({offSetLeftRight / 2, 0, offSetLeftRight / 2, 0})});
  GetNode().SetAlpha(0);
}

}  // namespace morvane::presentation
