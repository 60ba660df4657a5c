/*
 * Puts a loading picture with a running indicator over the screen, and ties that to hiding the
 * banner and blocking the hardware buttons. Hide undoes the steps of Show in reverse order, so the
 * calls belong in pairs.
 */
#include "frame/loading/visual_cap.h"

#include "economy/ads/banner_helper.h"
#include "frame/device/hardware_buttons_controller.h"
#include "frame/loading/loading_picture.h"
#include "frame/loading/loading_progress.h"
#include "frame/registry/manager_singletons.h"
#include "ui/box.h"

namespace morvane::frame {

void VisualCap::OnCreate() {
  Node& node = GetNode();
  node.SetActive(false);
  node.SetSorting(SortingType::IosSplashScreen, 1);
  node.AddChild<LoadingPicture>("Picture", Placement::Filling());
  ui::Box plate(ui::Box(node).Image({.name = "Plate", .sprite = "loading/plate", .at = ui::Center(0, -20)}));
  loadingProgress = plate.Add<LoadingProgress>({.name = "Indicator", .at = ui::Center(0, 3), .size = {164, 164}});
}

void VisualCap::Show() {
  // There may be no banner helper, so both ends of the pair check for null.
  if (economy::BannerHelper* banner = economy::Banner()) banner->HideBanner(true);
  Services().HardwareButtonsController().SetBlock(*this, true);
  GetNode().SetActive(true);
  loadingProgress->StartLoadingProgress();
}

void VisualCap::Hide() {
  // Stopped at once and without a callback, because the node goes inactive right after and leaves
  // no time for a fade.
  loadingProgress->StopLoadingProgress({}, true);
  GetNode().SetActive(false);
  Services().HardwareButtonsController().SetBlock(*this, false);
  if (economy::BannerHelper* banner = economy::Banner()) banner->ShowBanner(banner->CurrentTypePlacement(), false);
}

}  // namespace morvane::frame
