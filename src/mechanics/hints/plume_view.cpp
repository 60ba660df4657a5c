/*
 * Builds a pooled plume from a looping sparkle trail and a head image, and switches the two
 * between flying, landed and cleared. Nothing here moves the node, so the flight itself comes from
 * outside, between Play and Land.
 */
#include "mechanics/hints/plume_view.h"

#include "engine/particles/particles.h"
#include "engine/tween/tweens.h"
#include "ui/box.h"

namespace morvane::mechanics {
namespace {

constexpr float kHeadSize = 58;
constexpr float kLandingSeconds = 0.15f;

}  // namespace

void PlumeView::OnCreate() {
  GetNode().SetSize(Vec2(kHeadSize));
  GetNode().SetSorting(SortingType::ParticleSystem);
  // The sparkles live in world space, so those already emitted stay behind while the node moves
  // on, and that makes the trail.
  sparkles = &GetNode().AddChild("Trail", Placement::Filling())
                  .Add<Particles>(ParticleSettings{.sprite = "ui/sparkle",
                                                   .loop = true,
                                                   .spacing = 9,
                                                   .worldSpace = true,
                                                   .life = {0.25f, 0.45f},
                                                   .speed = {10, 40},
                                                   .spin = {-180, 180},
                                                   .size = {14, 26},
                                                   .colors = {ui::Cheese.light, kWhite}});
  head = &ui::Box(this).Image({.name = "Plume", .sprite = "hints/plume", .at = ui::Center(), .size = Vec2(kHeadSize)})
              .GetNode();
}

void PlumeView::Play() {
  // Land leaves the head at alpha 0 and scale 1.6, so a plume that flies again needs both put back
  // first.
  head->SetAlpha(1);
  head->SetScale(1);
  sparkles->Play();
}

void PlumeView::Land() {
  sparkles->Stop();
  tween::Fade(head, 0, kLandingSeconds);
  tween::Scale(head, 1.6f, kLandingSeconds);
}

void PlumeView::Clear() {
  sparkles->Clear();
  tween::KillAll(GetNode());
}

}  // namespace morvane::mechanics
