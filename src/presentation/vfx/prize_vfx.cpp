/*
 * Builds one child effect for each prize kind up front, then shows just the one that matches the
 * kind asked for. PrizeVfx::ReInit switches the children on and off and passes layer, order and
 * icon to the matching EffectVfx, which sets the sprite and restarts its glitter. A pooled icon
 * can thus change kind between flights without making new nodes.
 */
#include "presentation/vfx/prize_vfx.h"

#include "engine/gfx/image.h"
#include "engine/particles/particles.h"
#include "engine/tween/tween.h"
#include "engine/util/enums.h"

namespace morvane::presentation {
namespace {

constexpr Vec2 kIconSize{72, 72};

// The icon of each kind, in the kinds' order, and the colour of the glitter it trails.
struct PrizeLook {
  const char* sprite;
  Color glitter;
};

// Read by the numeric value of VfxType, so a new kind needs its row at the same place as in the
// enum.
constexpr PrizeLook kLooks[kVfxTypeCount] = {
    {"prizes/coins", Color::Hex(0xFFE98A)},      {"prizes/hint", Color::Hex(0xFFF6C8)},
    {"prizes/lightning", Color::Hex(0xBFE8FF)},  {"prizes/pointer", Color::Hex(0xFFFDF5)},
    {"prizes/remove_ads", Color::Hex(0xFFD0C4)}, {"prizes/spin", Color::Hex(0xFFF0A0)},
    {"prizes/train", Color::Hex(0xFFFDF5)},      {"prizes/star", Color::Hex(0xFFE680)},
};

ParticleSettings Glitter(Color color) {
  return {.sprite = "ui/sparkle",
          .loop = true,
          .playOnEnable = true,
          .spacing = 14,
          .limit = 40,
          .worldSpace = true,
          .life = {0.25f, 0.45f},
          .speed = {10, 40},
          .spin = {-120, 120},
          .size = {10, 22},
          .colors = {color},
          .colorOverLife = Gradient::Fade(0.1f, 0.6f)};
}

}  // namespace

void EffectVfx::OnCreate() {
  const PrizeLook& look = kLooks[static_cast<int>(_vfxType)];
  // The glitter goes behind the icon.
  targetParticleSystem = &GetNode().AddChild<Particles>("Glitter", Placement::Filling(), Glitter(look.glitter));
  icon = &GetNode().AddChild<Image>("Icon", Placement::Filling(), look.sprite, Image::Mode::Fit);
}

void EffectVfx::ReInit(SortingType sortingLayerId, int sortingOrder, const char* iconSprite) {
  // None of the icons carries words, so every language sees the same.
  GetNode().SetSorting(sortingLayerId, sortingOrder);
  // Set on every call, even with no name given: otherwise an icon named for an earlier flight
  // would stay on this pooled object.
  icon->SetSprite(iconSprite ? iconSprite : kLooks[static_cast<int>(_vfxType)].sprite);
  targetParticleSystem->Clear();
  targetParticleSystem->Play();
}

void PrizeVfx::OnCreate() {
  GetNode().SetSize(kIconSize);
  GetNode().SetTakesInput(false);
  for (int kind = 0; kind < kVfxTypeCount; ++kind) {
    const auto type = static_cast<VfxType>(kind);
    // The kind goes to the constructor because EffectVfx::OnCreate already needs it to choose its
    // look.
    effects[kind] = &GetNode().AddChild<EffectVfx>(std::string(EnumName(type)), Placement::Filling(), type);
    effects[kind]->GetNode().SetActive(false);
  }
}

void PrizeVfx::ReInit(VfxType vfxType, SortingType sortingType, int sortingOrder, const char* iconSprite) {
  for (int kind = 0; kind < kVfxTypeCount; ++kind) {
    const bool isOwn = kind == static_cast<int>(vfxType);
    effects[kind]->GetNode().SetActive(isOwn);
    if (isOwn) effects[kind]->ReInit(sortingType, sortingOrder, iconSprite);
  }
}

void PrizeVfx::Clear() {
  // Tweens go first, since one still running could write over the scale and rotation reset below.
  tween::KillAll(GetNode());
  GetNode().SetScale(1);
  GetNode().SetRotation(0);
}

}  // namespace morvane::presentation
