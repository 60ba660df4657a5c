/*
 * Shows words of praise as pooled objects that animate and go back by themselves. ShowInscription
 * picks the text and the setting, takes an Inscription from the pool under its own node and calls
 * Play. Since objects are reused, Play sets the style, text, scale, alpha and star count anew
 * before it starts the timeline.
 */
#include "puzzle/combo/inscriptions.h"

#include "engine/particles/particles.h"
#include "engine/text/label.h"
#include "engine/tween/tweens.h"
#include "frame/localization/localized.h"
#include "frame/pools/pool_manager.h"
#include "presentation/audio/audio_manager.h"
#include "ui/theme.h"

namespace morvane::puzzle {
namespace {

using Effect = Inscription::EffectInscriptionType;

// Picked by position in the streak. Empty still throws stars, 8 of them, while Reinforced throws
// 26.
constexpr Inscription::Setting kSettings[] = {
    {ui::Basil.lip, Effect::Empty},
    {ui::Sky.lip, Effect::Empty},
    {ui::Cheese.lip, Effect::Reinforced},
    {ui::Tomato.lip, Effect::Reinforced},
    {Color::Hex(0x5E2A96), Effect::Reinforced},
};

constexpr float kStepSeconds = 0.25f;
constexpr float kWobble = 0.2f;
constexpr int kWobblesPerSecond = 8;
constexpr int kFewStars = 8;
constexpr int kManyStars = 26;

constexpr TextStyle PraiseStyle(Color outline) {
  return {.font = Font::Black,
          .size = 60,
          .outline = 7,
          .outlineColor = outline,
          .shadowOffset = {0, -5},
          .shadowColor = outline,
          .wrap = false};
}

}  // namespace

void Inscription::OnCreate() {
  const ParticleSettings burst{.sprite = "ui/star",
                               .box = {240, 30},
                               .life = {0.5f, 0.9f},
                               .speed = {120, 360},
                               .gravity = {0, -260},
                               .drag = 3,
                               .spin = {-240, 240},
                               .size = {14, 32}};
  stars = &GetNode().AddChild<Particles>("Stars", {}, burst);
  bodyText = &GetNode().AddChild<Label>("Text", Placement{}.Sized(500, 84));
}

void Inscription::Play(std::string_view text, const Setting& setting) {
  bodyText->SetStyle(PraiseStyle(setting.outlineColor));
  bodyText->SetText(text);
  // A used object comes back with its text at full scale, so the scale must return to 0 for the
  // word to grow again.
  bodyText->GetNode().SetScale(0);
  GetNode().SetAlpha(0);
  presentation::AudioManager::Play(presentation::SoundType::PopUpCompliment3);
  // Set at each use, as the emitter keeps the count of the word it showed before.
  stars->Settings().burst = setting.effect == Effect::Reinforced ? kManyStars : kFewStars;
  stars->Play();

  // Growing ends at 0.25 seconds, the wobble at 0.75 and the fade at 1. Only then does the object
  // return to the pool, so it is not reused while still visible.
  Timeline(this)
      .Append(tween::Fade(this, 1, kStepSeconds))
      .Join(tween::Scale(bodyText, 1, kStepSeconds))
      .Append(tween::PunchScale(bodyText, kWobble, 2 * kStepSeconds, kWobblesPerSecond))
      .Append(tween::Fade(this, 0, kStepSeconds))
      .AppendCallback([this] { ReturnInPool(); });
}

void InscriptionsManager::ShowInscription(bool isEpic, int indexPosition) {
  frame::Localized& texts = frame::Localized::Instance();
  // Only a word that is not epic looks its text up by position. ComboLogicMechanic passes 0 to 3
  // there, so each language needs at least four such texts.
  const std::string text = isEpic ? texts.GetLanguageTextArray(frame::Localized::kInscriptions)
                                  : texts.GetLanguageArray(frame::Localized::kInscriptionsPosition).at(indexPosition);
  // The sixth word has index 4, the last entry, and longer streaks stay on it.
  const auto& setting = kSettings[std::clamp<int>(indexPosition, 0, std::size(kSettings) - 1)];
  frame::SharedPool<Inscription>().Pop(GetNode()).Play(text, setting);
}

}  // namespace morvane::puzzle
