#include "frame/loading/load_view.h"

#include "engine/scene/world.h"
#include "engine/task/waits.h"
#include "frame/loading/loading_picture.h"
#include "ui/box.h"

namespace morvane::frame {

void LoadView::OnCreate() {
  GetNode().SetSorting(SortingType::IosSplashScreen, 1);
  ui::Box box(this);
  box.Add<LoadingPicture>({.name = "Picture", .at = ui::Fill()});
  titleText = box.Label({.name = "Title", .text = "loading", .style = ui::Light, .at = ui::Bottom(98)});
  loadProgress = box.Bar({.at = ui::Bottom(48), .size = {480, 42}});
  // The very first frame shows the picture alone, so that the window shows something as soon as it can: the words
  // want their glyphs drawn and the bar its page read. They follow a frame later, too soon for an eye to tell.
  titleText->GetNode().SetActive(false);
  loadProgress->GetNode().SetActive(false);
  Spawn(this, ShowWords());
}

Task<> LoadView::ShowWords() {
  co_await Until([] { return world::FrameCount() > 1; });
  titleText->GetNode().SetActive(true);
  if (!_failed) loadProgress->GetNode().SetActive(true);
}

void LoadView::SetProgress(int percent, float amount) {
  loadProgress->SetValue(amount);
  loadProgress->SetText(ui::Literal(fmt::format("{}%", percent)));
}

void LoadView::ShowFailure() {
  _failed = true;
  loadProgress->GetNode().SetActive(false);
  titleText->GetNode().SetPlacement(ui::Bottom(68).Sized(580, 110));
  ui::SetText(*titleText, "startup_failed");
}

}  // namespace morvane::frame
