#include "economy/piggy_bank/piggy_bank_view.h"
#include "economy/piggy_bank/piggy_bank_views.h"
#include "ui/box.h"

namespace morvane::economy {

void PiggyBankView::OnCreate() {
  ui::Box view(GetNode());
  piggyBankElementsRectTransform = view.Group({.name = "Elements", .size = {240, 220}}).GetNode();
  ui::Box elements(*piggyBankElementsRectTransform);
  rayCanvasGroup = elements.Rays({.name = "Rays", .size = {460, 460}}).GetNode();
  morvane::Rig& rig = elements.Rig({.name = "Piggy", .rig = "piggy_bank", .size = {240, 220}});
  piggyBankSkeletonView = &rig.GetNode().Add<PiggyBankSkeletonView>(rig);
  // On the piggy's feet, inside its own picture, so that it never lies over the count or the words of the window
  // that it opens from.
  ui::Box progress = elements.Pill({.name = "Progress", .at = ui::Bottom(28), .size = {200, 56}});
  progressCanvasGroup = progress;
  progressText = &progress.Label({.name = "Text", .style = ui::Light, .at = ui::Fill(8)});
  // Over every window, and under the coins that it reveals.
  GetNode().SetSorting(SortingType::VfxOverDialog, -1);
  GetNode().SetActive(false);
}

}  // namespace morvane::economy
