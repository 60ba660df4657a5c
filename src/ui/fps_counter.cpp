/*
 * Counts updates against unscaled time and rewrites its label once per window, not on every frame.
 */
#include "ui/fps_counter.h"

#include "engine/scene/world.h"
#include "engine/text/label.h"
#include "ui/box.h"

namespace morvane::ui {
namespace {

constexpr float kWindowSeconds = 0.5f;
constexpr Vec2 kSize{120, 40};
constexpr int kSortingOrder = 2000;

}  // namespace

void FpsCounter::OnCreate() {
  // Over everything, in the corner that no screen's controls take.
  GetNode().SetPlacement(BottomLeft(kSize.x / 2 + kMargin, kSize.y / 2 + kMargin).Sized(kSize.x, kSize.y));
  GetNode().SetSorting(SortingType::VfxOverDialog, kSortingOrder);
  Box(this).Pill({.name = "Back", .sprite = "ui/pill_dark", .at = Fill()});
  _label = &Box(this).Label({.name = "Fps", .style = Light.Sized(22), .at = Fill()});
  GetNode().SetTakesInput(false);
  GetNode().SetActive(false);
}

void FpsCounter::OnEnable() {
  // Starts a fresh window, so that a count cut short by switching off doesn't distort the first
  // figure.
  _elapsed = 0;
  _frames = 0;
  _label->SetText("-- fps");
}

void FpsCounter::Update() {
  _elapsed += world::UnscaledDeltaTime();
  ++_frames;
  if (_elapsed < kWindowSeconds) return;
  // Divides by the time really passed, which overshoots the window: 31 frames in 0.51 s give 60.8,
  // rounded to 61.
  _shown = static_cast<int>(_frames / _elapsed + 0.5f);
  _label->SetText(std::to_string(_shown) + " fps");
  _elapsed = 0;
  _frames = 0;
}

}  // namespace morvane::ui
