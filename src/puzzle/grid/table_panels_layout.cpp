/*
 * Builds both boards hidden, each with an inset group for its cells under the same index, so
 * ShowPanel can switch one on by that index.
 */
#include "puzzle/grid/table_panels.h"
#include "ui/box.h"

namespace morvane::puzzle {

void TablePanels::OnCreate() {
  for (size_t i = 0; i < tablePanels.size(); ++i) {
    ui::Box panel(ui::Box(this).Image({.name = "Panel", .sprite = "game/board", .at = ui::Fill()}));
    lettersPanels[i] =
        &panel.Group({.name = "Cells", .at = ui::Fill({.left = 26, .top = 15, .right = 26, .bottom = 29})}).GetNode();
    tablePanels[i] = &panel.GetNode();
    tablePanels[i]->SetActive(false);
  }
}

}  // namespace morvane::puzzle
