#include "frame/loading/load_view.h"

#include "frame/loading/loading_picture.h"
#include "ui/box.h"

namespace morvane::frame {

void LoadView::OnCreate() {
  GetNode().SetSorting(SortingType::IosSplashScreen, 1);
  ui::Box box(this);
  box.Add<LoadingPicture>({.name = "Picture", .at = ui::Fill()});
  titleText = box.Label({.name = "Title", .text = "loading", .style = ui::Light, .at = ui::Bottom(98)});
  loadProgress = box.Bar({.at = ui::Bottom(48), .size = {480, 42}});
}

void LoadView::SetProgress(int percent, float amount) {
  loadProgress->SetValue(amount);
  loadProgress->SetText(ui::Literal(fmt::format("{}%", percent)));
}

void LoadView::ShowFailure() {
  loadProgress->GetNode().SetActive(false);
  titleText->GetNode().SetPlacement(ui::Bottom(68).Sized(580, 110));
  ui::SetText(*titleText, "startup_failed");
}

}  // namespace morvane::frame
