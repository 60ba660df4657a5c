/*
 * Shows the country's decorations in a row of six places and flies won markers into them. Each
 * place is hidden, shown at once, or brought in with an animation, and kills its running animation
 * before any of these changes. The frame checks the switch that hides decorations before it fills
 * or shows a place, but a marker is returned to its pool even then. Pictures and positions are set
 * through ReInitState, which leaves the places hidden until ShowMoment, Appear or a flight shows
 * them.
 */
#include "engagement/decorations/custom_game_screen_view.h"

#include "engine/gfx/image.h"
#include "engine/tween/tweens.h"
#include "frame/util/vector3_path.h"
#include "presentation/audio/audio_manager.h"
#include "presentation/vfx/effects.h"
#include "puzzle/mechanics/base_mechanic_view.h"
#include "ui/box.h"

namespace morvane::engagement {
namespace {

constexpr float kAppear = 0.3f;
constexpr float kShrink = 0.3f;
constexpr float kDeviation = 0.25f;
constexpr int kPointsPerSegment = 10;
// Where the places stand while the document gives no position: a row along the top of the cloth.
constexpr float kDefaultSpacing = 72;
constexpr float kIconSide = 56;

// One predicate for all frames. While none is set, the decorations count as allowed.
std::function<bool()>& Hidden() {
  static std::function<bool()> isHidden;
  return isHidden;
}

}  // namespace

void CustomGameView::OnCreate() {
  _icon = &ui::Box(this).Image({.name = "Icon", .at = ui::Center()});
  GetNode().SetTakesInput(false);
  GetNode().SetActive(false);
}

bool CustomGameView::IsShown() const { return GetNode().IsActive(); }

void CustomGameView::Hide() {
  // A running Show would otherwise go on changing the alpha and scale of a hidden place.
  _show.Kill();
  GetNode().SetActive(false);
}

void CustomGameView::ShowMoment() {
  _show.Kill();
  // Show may have been cut short between 0 and 1, so scale and alpha are both put back to full.
  _icon->GetNode().SetScale(1);
  GetNode().SetAlpha(1);
  GetNode().SetActive(true);
}

void CustomGameView::ReInitState(const Sprite& sprite, const ElementSetting& setting) {
  _icon->SetSprite(sprite);
  // Small enough that six fit the row, whatever size they were drawn at.
  const Vec2 size = sprite.Size();
  // The longer side becomes 56: a picture of 112 by 84 is scaled by 0.5 to 56 by 42. An empty size
  // keeps a scale of 1, which avoids dividing by zero.
  const float scale = size.x > 0 && size.y > 0 ? kIconSide / std::max(size.x, size.y) : 1;
  _icon->GetNode().SetSize(size * scale);
  // A document that places nothing leaves the places in their row.
  if (setting.Position != glm::vec2{}) GetNode().SetPosition({setting.Position.x, setting.Position.y});
}

Tween CustomGameView::Show() {
  _show.Kill();
  // Both start from zero before the node becomes active, so the full picture does not flash up
  // before its animation.
  _icon->GetNode().SetScale(0);
  GetNode().SetAlpha(0);
  GetNode().SetActive(true);
  presentation::Effects::Play(presentation::Effects::TypeEffects::One, GetNode(), GetNode().WorldPosition(),
                              Sorting::SortingType::Default, 10);
  _show = Timeline(this)
              .Append(tween::Fade(GetNode(), 1, kAppear).SetEase(Ease::InQuad))
              .Join(tween::Scale(_icon->GetNode(), 1, kAppear).SetEase(Ease::OutBack));
  return _show;
}

bool CustomGameScreenView::IsCustomViewElementsProhibited() { return Hidden() && Hidden()(); }

void CustomGameScreenView::SetHidden(std::function<bool()> isHidden) { Hidden() = std::move(isHidden); }

void CustomGameScreenView::OnCreate() {
  GetNode().SetTakesInput(false);
  ui::Box frame(this);
  for (size_t i = 0; i < kSlots; ++i) {
    // The row is centred on the frame: with six places the offsets run from -2.5 to 2.5 spacings,
    // which is -180 to 180.
    const float x = (static_cast<float>(i) - (kSlots - 1) / 2.f) * kDefaultSpacing;
    _customGameViews[i] = &frame.Group({.name = fmt::format("Place{}", i), .at = ui::Center(x, 0), .size = {64, 64}})
                               .GetNode()
                               .Add<CustomGameView>();
  }
}

void CustomGameScreenView::ReInit() {
  for (const Ref<CustomGameView>& view : _customGameViews) view->Hide();
}

void CustomGameScreenView::ReInitState(const std::vector<Sprite>& sprites,
                                       const std::vector<ElementSetting>& settings) {
  if (IsCustomViewElementsProhibited() || sprites.empty()) return;
  // The shortest of the three counts decides, so a short list of pictures or settings leaves the
  // remaining places as they were.
  for (size_t i = 0; i < kSlots && i < sprites.size() && i < settings.size(); ++i) {
    _customGameViews[i]->ReInitState(sprites[i], settings[i]);
  }
}

void CustomGameScreenView::ShowMoment(int index) {
  if (IsCustomViewElementsProhibited()) return;
  // Here `index` is a count, not a place: 2 shows places 0 and 1.
  for (int i = 0; i < index && i < static_cast<int>(kSlots); ++i)
    _customGameViews[static_cast<size_t>(i)]->ShowMoment();
}

void CustomGameScreenView::Appear(int index) {
  if (IsCustomViewElementsProhibited() || index < 0 || index >= static_cast<int>(kSlots)) return;
  _customGameViews[static_cast<size_t>(index)]->Show();
}

int CustomGameScreenView::ShownCount() const {
  return static_cast<int>(std::ranges::count_if(_customGameViews, [](const auto& view) { return view->IsShown(); }));
}

void CustomGameScreenView::FlyToCustomGameViewAndActivate(puzzle::BaseMechanicView& marker, int index) {
  if (IsCustomViewElementsProhibited() || index < 0 || index >= static_cast<int>(kSlots)) {
    // No flight is made, but the marker still has to go back, or the pool would lose it.
    marker.ReturnInPool(true);
    return;
  }
  CustomGameView& slot = *_customGameViews[static_cast<size_t>(index)];
  Node& flyer = marker.GetNode();
  const Vec2 from = flyer.WorldPosition();
  const Vec2 to = slot.Point().WorldPosition();
  const float distance = glm::distance(from, to);
  const bool isRight = from.x > to.x;
  // The sign of the bend follows the side that the marker comes from, so flights from left and
  // right curve in mirrored ways.
  std::vector<Vec2> path = frame::Vector3Path::GetPositions(from, to, true, isRight ? kDeviation : -kDeviation);
  path = frame::Vector3Path::TransformToCubicBezierCurve(path, kPointsPerSegment);
  // The speed is constant: at the default step, 500 units take 0.6 seconds.
  const float seconds = distance * stepDuration;

  presentation::AudioManager::Play(presentation::SoundType::SfxWordToCell);
  // The timeline outlives this call, so the last callback checks the reference in case the marker
  // is gone by then.
  Ref<puzzle::BaseMechanicView> view = &marker;
  // Growing is capped by the flight time: a flight of 200 units lasts 0.24 seconds, and so does
  // the growth, instead of 0.3.
  Timeline(this)
      .Append(tween::Path(flyer, path, seconds, tween::PathType::CatmullRom).SetEase(Ease::InOutQuad))
      .Join(tween::Scale(flyer, 1.f, std::min(kAppear, seconds)).SetEase(Ease::OutBack))
      .AppendCallback([] { presentation::AudioManager::Play(presentation::SoundType::SfxHint); })
      .AppendCallback([this, index] { _customGameViews[static_cast<size_t>(index)]->Show(); })
      .Append(tween::Scale(flyer, 0.f, kShrink).SetEase(Ease::OutQuad))
      .AppendCallback([view] {
        if (!view) return;
        // The flyer was shrunk to nothing, and the next user of the pooled marker needs it at full
        // size.
        view->GetNode().SetScale(1);
        view->ReturnInPool(true);
      });
}

}  // namespace morvane::engagement
