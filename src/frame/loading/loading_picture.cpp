#include "frame/loading/loading_picture.h"

#include "engine/gfx/image.h"
#include "engine/input/touchable.h"
#include "engine/scene/world.h"
#include "frame/device/safe_area_controller.h"
#include "frame/storage/prefs.h"

namespace morvane::frame {
namespace {

constexpr float kRayDegreesPerSecond = -6;

// Centred across the screen, at a share of its height.
Placement At(float share, float pivotY, float y) {
  return {.anchorMin = {0.5f, share}, .anchorMax = {0.5f, share}, .pivot = {0.5f, pivotY}, .position = {0, y}};
}

void Show(Image& image, Sprite sprite) {
  image.SetSprite(std::move(sprite));
  image.SetNativeSize();
}

}  // namespace

void LoadingPicture::OnCreate() {
  Node& node = GetNode();
  const Placement logo = At(0.725f, 0.5f, -SafeAreaController::GetOffSetTop(node));
  node.Add<Touchable>();
  node.AddChild<Image>("Sky", Placement::Filling(), "loading/sky");
  rays = node.AddChild<Image>("Rays", logo.Sized(1100, 1100), "loading/rays").GetNode();
  node.AddChild<Image>("Bay", At(0, 0, 330), "loading/bay").SetNativeSize();
  table = node.AddChild<Image>("Table", At(0, 0, 0));
  awning = node.AddChild<Image>("Awning", At(1, 1, 0));
  logoImage = node.AddChild<Image>("Logo", logo);
}

void LoadingPicture::OnEnable() {
  // TODO(frame): NewYearState::IsActivity.
  const bool isNewYear = false;
  Show(*logoImage, Prefs::Instance().CurrentLanguage() == Language::Ru ? "loading/logo_ru" : "loading/logo");
  Show(*awning, isNewYear ? "loading/awning_new_year" : "loading/awning");
  Show(*table, isNewYear ? "loading/table_new_year" : "loading/table");
}

void LoadingPicture::Update() { rays->SetRotation(rays->Rotation() + kRayDegreesPerSecond * world::DeltaTime()); }

}  // namespace morvane::frame
