#include "frame/loading/load_view.h"

#include "engine/gfx/image.h"
#include "engine/scene/node.h"
#include "engine/text/label.h"
#include "frame/loading/loading_picture.h"

namespace morvane::frame {
namespace {

constexpr TextStyle kOnWood{.font = Font::Black, .size = 28, .outline = 3, .outlineColor = Color::Hex(0x4A2511)};

Placement Bottom(float y, float width, float height) {
  return {.anchorMin = {0.5f, 0}, .anchorMax = {0.5f, 0}, .position = {0, y}, .sizeDelta = {width, height}};
}

}  // namespace

void LoadView::OnCreate() {
  Node& node = GetNode();
  node.SetSorting(SortingType::IosSplashScreen, 1);
  node.AddChild<LoadingPicture>("Picture", Placement::Filling());
  titleText = node.AddChild<Label>("Title", Bottom(100, 560, 40), kOnWood);
  bar = node.AddChild<Image>("Bar", Bottom(50, 480, 48), "loading/bar_track").GetNode();
  loadProgress = bar->AddChild<Image>("Fill", {.position = {0, 2}, .sizeDelta = {468, 32}}, "loading/bar_fill");
  loadText = bar->AddChild<Label>("Percent", {.position = {0, 3}, .sizeDelta = {200, 36}}, kOnWood.Sized(22));
}

void LoadView::SetTitle(std::string_view title) { titleText->SetText(title); }

void LoadView::SetProgress(int percent, float amount) {
  loadProgress->SetFill(amount);
  loadText->SetText(fmt::format("{}%", percent));
}

void LoadView::ShowFailure(std::string_view message) {
  bar->SetActive(false);
  titleText->GetNode().SetPlacement(Bottom(68, 580, 110));
  titleText->SetText(message);
}

}  // namespace morvane::frame
