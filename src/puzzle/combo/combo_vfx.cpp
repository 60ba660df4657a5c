/*
 * Draws the stars and the edge glow of a streak, hotter as the index rises. ComboVfx creates two
 * star emitters and one glow and starts and stops them together, while the glow runs its own
 * course of fading in and then pulsing until it is hidden. ReInit fits the area to the banner,
 * once at creation and again at each banner event.
 */
#include "puzzle/combo/combo_vfx.h"

#include "economy/ads/banner_helper.h"
#include "engine/gfx/image.h"
#include "engine/particles/particles.h"
#include "engine/scene/world.h"
#include "engine/tween/tweens.h"

namespace morvane::puzzle {
namespace {

struct ComboVfxSetting {
  float starsPerSecond;
  Color starsColor;
  Color gradientColor;
};

constexpr ComboVfxSetting kSettings[] = {
    {8, Color::Hex(0xFFF6C8), Color::Hex(0xFFE98A, 0.45f)},  {14, Color::Hex(0xFFF0A0), Color::Hex(0xFFDB5E, 0.6f)},
    {20, Color::Hex(0xFFE680), Color::Hex(0xFFBE2E, 0.7f)},  {28, Color::Hex(0xFFDB5E), Color::Hex(0xFF9420, 0.8f)},
    {38, Color::Hex(0xFFD23C), Color::Hex(0xFF6A1E, 0.85f)},
};

// Share of the rate for the lower emitter: at 8 stars a second in the area, it adds 2.
constexpr float kBottomRateShare = 0.25f;
constexpr float kStoppingSpeed = 2;
constexpr float kGlowDepth = 70;
constexpr float kGlowFadeSeconds = 0.3f;
constexpr float kShineSeconds = 0.8f;
constexpr float kMinShineAlpha = 0.55f;

// The stars rise between the glow and the board, and all three lie on one page, so that they cost one draw call.
ParticleSettings RisingStars() {
  return {.sprite = "game/combo_star",
          .loop = true,
          .life = {1.2f, 2},
          .direction = {80, 100},
          .speed = {30, 90},
          .spin = {-60, 60},
          .size = {16, 42},
          .colorOverLife = Gradient::Fade(0.25f, 0.5f)};
}

}  // namespace

void GradientComboVfx::OnCreate() {
  // The picture glows upwards from its lower edge, so each strip stands on an edge and is turned inwards.
  const Vec2 canvas = world::CanvasSize();
  // A strip is laid out flat and then turned about the middle of its lower edge, so `length` is
  // the canvas height for the two sides. At the left edge, -90 degrees turns its upward glow to
  // the right, into the screen.
  const auto strip = [this](Vec2 edge, float length, float degrees) {
    const Placement onEdge{.anchorMin = edge, .anchorMax = edge, .pivot = {0.5f, 0}, .sizeDelta = {length, kGlowDepth}};
    Image& image = GetNode().AddChild<Image>("Strip", onEdge, "game/glow");
    image.GetNode().SetRotation(degrees);
    return &image;
  };
  strips = {strip({0, 0.5f}, canvas.y, -90), strip({1, 0.5f}, canvas.y, 90), strip({0.5f, 0}, canvas.x, 0)};
  GetNode().SetAlpha(0);
}

void GradientComboVfx::Show(Color color, bool isColorAnimation) {
  _sequence.Kill();
  Timeline show(this);
  show.Append(tween::Fade(this, 1, kGlowFadeSeconds));
  for (Image* strip : strips) {
    if (isColorAnimation) {
      // The tint starts with the fade but lasts 0.8 seconds against 0.3, so the pulse begins at
      // 0.8 when the color is animated and at 0.3 when it is not.
      show.Join(tween::Tint(strip, color, kShineSeconds));
    } else {
      strip->SetColor(color);
    }
  }
  _sequence = show.OnComplete(this, [this] { Shine(); });
}

void GradientComboVfx::Shine() {
  // Swings without end between the full alpha that Show reached and 0.55. Only killing `_sequence`
  // stops it, which is why Show and Hide do so first.
  _sequence = tween::Fade(this, kMinShineAlpha, kShineSeconds).SetEase(Ease::InQuad).SetLoops(kForever, LoopType::Yoyo);
}

void GradientComboVfx::Hide() {
  _sequence.Kill();
  _sequence = tween::Fade(this, 0, kGlowFadeSeconds).SetEase(Ease::InQuad);
}

void ComboVfx::OnCreate() {
  area = &GetNode().AddChild("Area", Placement::Filling());
  gradient = &area->AddChild<GradientComboVfx>("Glow", Placement::Filling());
  stars = &area->AddChild<Particles>("Stars", {}, RisingStars());
  starsBottom =
      &area->AddChild<Particles>("BottomStars", {.anchorMin = {0.5f, 0}, .anchorMax = {0.5f, 0}}, RisingStars());
  ReInit(0);
  if (economy::BannerHelper* banner = economy::Banner()) {
    banner->BannerStateEvent.Subscribe(this, [this](bool shown) { ReInit(shown ? economy::BannerHelper::Height : 0); });
  }
}

void ComboVfx::ReInit(float bannerHeight) {
  area->SetOffsets({0, bannerHeight}, {});
  // The sizes are read after the offsets are set, so that the emitters fill the area above the
  // banner and not the whole screen.
  stars->Settings().box = area->Size();
  starsBottom->Settings().box = {area->Width(), 0};
  // The lower emitter is a line along the area's bottom edge, seen only when a banner lies beneath
  // it.
  starsBottom->GetNode().SetVisible(bannerHeight > 0);
}

void ComboVfx::Play(int index) {
  // Clamped, so a long streak stays at the hottest setting: index 7 still uses entry 4.
  const ComboVfxSetting& setting = kSettings[std::clamp<int>(index, 0, std::size(kSettings) - 1)];
  for (const auto& [particles, share] : {std::pair(stars, 1.f), std::pair(starsBottom, kBottomRateShare)}) {
    particles->Settings().rate = setting.starsPerSecond * share;
    particles->Settings().colors = {setting.starsColor};
    // Undoes the doubled speed that an earlier Stop left behind.
    particles->SetTimeScale(1);
    particles->Play();
  }
  // At index 0 the streak's glow is just starting, so its color is set outright. Later steps blend
  // from the color on show.
  gradient->Show(setting.gradientColor, index > 0);
}

void ComboVfx::Stop() {
  for (Particles* particles : {stars, starsBottom}) {
    // At double speed a star with 2 seconds to live needs only 1, so the screen clears sooner.
    particles->SetTimeScale(kStoppingSpeed);
    particles->Stop();
  }
  gradient->Hide();
}

}  // namespace morvane::puzzle
