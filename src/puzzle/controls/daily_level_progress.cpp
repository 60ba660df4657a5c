/*
 * Keeps the daily level's collected count in the game settings and draws it as a bar, a number and
 * three stars. ReInit must come first, as it loads the star shares and the word total that the
 * other calculations use. IncrementProgress changes the count and the number at once, and
 * UpdateProgressAnimation then moves the bar and lights the stars.
 */
#include "puzzle/controls/daily_level_progress.h"

#include "engine/scene/node.h"
#include "engine/text/label.h"
#include "frame/storage/game_settings.h"
#include "presentation/audio/audio_manager.h"
#include "presentation/vfx/effects.h"
#include "puzzle/controls/star_progress.h"
#include "remote/config/remote_configs_manager.h"
#include "remote/documents/daily_order_documents.h"
#include "ui/widgets.h"

namespace morvane::puzzle {
namespace {

// The fill with nothing collected yet.
constexpr float kStartProgress = 0.08f;
constexpr float kSecondsForTheWholeBar = 2;

frame::DailyLevelProgressData& Found() { return frame::GameSettings::Instance().LocaleData.DailyLevelProgressData; }

}  // namespace

void DailyLevelProgress::ReInit(bool isDailyLevel, int countWords) {
  GetNode().SetActive(isDailyLevel);
  if (!isDailyLevel) return;
  _countWords = countWords;
  _mvDailyLevelStarProgress = remote::Config().MvDailyLevelStarProgress.Data()->Values();
  for (size_t star = 0; star < kStars; ++star) {
    amountPizzasTexts[star]->SetText(
        fmt::to_string(StarProgress::WordsNeeded(_mvDailyLevelStarProgress[star], countWords)));
  }
  UpdateProgress();
}

// Clears the stored count alone; the bar and stars are redrawn by ReInit.
void DailyLevelProgress::ResetProgress() { Found().SetValue(0); }

// The total is 0 until the first daily ReInit, so with nothing collected no step is available
// before it.
bool DailyLevelProgress::IsNextStepAvailable() const { return Found().Value() < _countWords; }

bool DailyLevelProgress::IncrementProgress() {
  if (!IsNextStepAvailable()) return false;
  Found().SetValue(Found().Value() + 1);
  allAmountText->SetText(fmt::to_string(Found().Value()));
  return true;
}

int DailyLevelProgress::AmountStars() const {
  return StarProgress::AmountStars(_mvDailyLevelStarProgress, Found().Value(), _countWords);
}

float DailyLevelProgress::GetCurrentPositionProgress() const {
  return StarProgress::Fill(_mvDailyLevelStarProgress, kProgressPositions, kStartProgress, Found().Value(),
                            _countWords);
}

void DailyLevelProgress::UpdateProgress() {
  bar->SetValue(GetCurrentPositionProgress());
  allAmountText->SetText(fmt::to_string(Found().Value()));
  UpdateStars(false);
}

Tween DailyLevelProgress::UpdateProgressAnimation() {
  const float target = GetCurrentPositionProgress();
  return Timeline(this)
      .Append(bar->AnimateTo(target, std::abs(target - bar->Value()) * kSecondsForTheWholeBar))
      .AppendCallback([this] { UpdateStars(true); });
}

void DailyLevelProgress::UpdateStars(bool isAnimated) {
  for (int index = 0; Node * star : stars) {
    const bool isLit = index++ < AmountStars();
    // Skipping stars already in the right state keeps the effect and sound to those that change.
    if (star->IsActive() == isLit) continue;
    star->SetActive(isLit);
    if (!isAnimated) continue;
    presentation::Effects::Play(presentation::Effects::TypeEffects::Two, *star->Parent(), star->WorldPosition(),
                                SortingType::Default, 1);
    presentation::AudioManager::Play(presentation::SoundType::MvSfxPizzaProgressbarStar);
  }
}

}  // namespace morvane::puzzle
