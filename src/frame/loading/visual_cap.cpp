#include "frame/loading/visual_cap.h"

#include "engine/gfx/image.h"
#include "engine/scene/node.h"
#include "frame/device/hardware_buttons_controller.h"
#include "frame/loading/loading_picture.h"
#include "frame/loading/loading_progress.h"
#include "frame/registry/manager_singletons.h"

namespace morvane::frame {

void VisualCap::OnCreate() {
  Node& node = GetNode();
  node.SetActive(false);
  node.SetSorting(SortingType::IosSplashScreen, 1);
  node.AddChild<LoadingPicture>("Picture", Placement::Filling());
  Node& plate = node.AddChild("Plate", {.position = {0, -20}, .sizeDelta = {200, 200}});
  plate.Add<Image>("loading/plate");
  loadingProgress = plate.AddChild<LoadingProgress>("Indicator", {.position = {0, 3}, .sizeDelta = {164, 164}});
}

void VisualCap::Show() {
  // TODO(ads): hide the banner, forced.
  Services().HardwareButtonsController().SetBlock(true);
  GetNode().SetActive(true);
  loadingProgress->StartLoadingProgress();
}

void VisualCap::Hide() {
  loadingProgress->StopLoadingProgress({}, true);
  GetNode().SetActive(false);
  Services().HardwareButtonsController().SetBlock(false);
  // TODO(ads): show the banner again for its current placement, not forced.
}

}  // namespace morvane::frame
