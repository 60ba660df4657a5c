/*
 * Drives the parts that piggy bank windows share: the animated piggy, the progress bar with its
 * opening mark, and the countdown. The piggy turns a state or a type into clip and skin names
 * through tables. The bar and the mark both place amounts through GetValue, each with its own
 * three points, so they keep to one scale. ReInit sets the bar's capacity and mark at rest, and
 * the animation methods then move them to new figures. The countdown must be stopped, or played
 * again, to release its timer callback.
 */
#include "economy/piggy_bank/piggy_bank_views.h"

#include "economy/piggy_bank/piggy_bank_settings_data.h"
#include "engine/rig/rig.h"
#include "engine/text/label.h"
#include "engine/tween/tweens.h"
#include "engine/util/strings.h"
#include "frame/timers/timer_controller.h"
#include "frame/timers/timer_text_view.h"
#include "presentation/audio/audio_manager.h"
#include "ui/text.h"
#include "ui/widgets.h"

namespace morvane::economy {
namespace {

using Type = PiggyBankSkeletonView::PiggyBankType;

constexpr std::string_view kExpireTimerKey = "expire_timer";

struct State {
  std::string_view clip;
  bool loops;
  // What follows a state that plays once; the same state when there is none.
  Type next;
};

// Looked up by the number of the PiggyBankType, so the rows must stay in the order of that enum,
// and a new state needs a row here.
constexpr std::array<State, 7> kStates = {{
    {"empty_coins_add", false, Type::IdleEmpty},
    {"full_idle", true, Type::FullIdle},
    {"full_overload", false, Type::FullIdle},
    {"idle_empty", true, Type::IdleEmpty},
    {"idle_to_idle", false, Type::FullIdle},
    {"full_opening", false, Type::FullOpening},
    {"full_to_empty", false, Type::IdleEmpty},
}};

// Looked up by the number of the SkinType, so the order matters here as well.
constexpr std::array<std::string_view, 5> kSkins = {"Pink", "Bronze", "Silver", "Gold", "Crystal"};

constexpr float kLightSeconds = 0.3f;
constexpr float kIncreaseSeconds = 0.7f;

}  // namespace

void PiggyBankSkeletonView::PlayAnimation(PiggyBankType type) {
  if (!_rig) return;
  const State& state = kStates[static_cast<size_t>(type)];
  _rig->Play(state.clip, state.loops ? Rig::Repeat::Loop : Rig::Repeat::Once);
  // A state that names itself as next, such as FullOpening, queues nothing; whoever played it has
  // to start the following state.
  if (!state.loops && state.next != type) {
    const State& next = kStates[static_cast<size_t>(state.next)];
    _rig->Queue(next.clip, next.loops ? Rig::Repeat::Loop : Rig::Repeat::Once);
  }
}

// Types 1 to 4 share their number with their skin, so Silver, 2, gives "Silver" and Brilliant, 4,
// gives "Crystal". Basic and any number outside that range fall back to Pink.
PiggyBankSkeletonView::SkinType PiggyBankSkeletonView::SkinOf(PiggyType piggyType) {
  const auto index = static_cast<int>(piggyType);
  return index >= 1 && index <= 4 ? static_cast<SkinType>(index) : SkinType::Pink;
}

std::string_view PiggyBankSkeletonView::SkinName(SkinType skin) { return kSkins[static_cast<size_t>(skin)]; }

void PiggyBankSkeletonView::ChangeSkin(PiggyType piggyType) {
  if (_rig) _rig->SetSkin(SkinName(SkinOf(piggyType)));
}

// The points stand for none, one and the full amount, with a straight line between the last two.
// With points 0, 0.1 and 1 and a maximum of 10, a value of 4 gives 0.1 + 0.9 / 9 * 3 = 0.4. A
// maximum of 1 or less returns before the division, so the divisor is not 0 there.
float PiggyBankProgressView::GetValue(int value, int maxValue, const ProgressPoints& points) {
  if (value <= 0) return points[0];
  if (value >= maxValue) return points[2];
  return points[1] + (points[2] - points[1]) / static_cast<float>(maxValue - 1) * static_cast<float>(value - 1);
}

float PiggyBankProgressView::GetAnchoredXPosition(int openCoins, int maxCoins) const {
  return GetValue(openCoins, maxCoins, minOneMinTwoMaxXPosition);
}

void PiggyBankProgressView::ReInit(int openCoins, int maxCoins) {
  ui::SetText(*maxText, ui::Literal(maxCoins));
  _light.Kill();
  // Killing the tween can leave the light half lit, so it is put out by hand.
  lightCanvasGroup->SetAlpha(0);
  // A threshold equal to the capacity needs no mark, as the end of the bar already shows it.
  const bool isMark = openCoins < maxCoins;
  openMark->SetActive(isMark);
  if (!isMark) return;
  ui::SetText(*openText, ui::Literal(openCoins));
  openMark->SetPosition({GetAnchoredXPosition(openCoins, maxCoins), openMark->Position().y});
}

void PiggyBankProgressView::UpdateProgressText(int coins, int maxCoins) {
  progressImage->SetValue(GetValue(coins, maxCoins, minOneMinTwoMaxProgress));
  ui::SetText(*maxText, ui::Literal(maxCoins));
}

Tween PiggyBankProgressView::ActualizationProgressAnimation(int amountFinish, int maxCoins, float duration) {
  _light.Kill();
  // The light runs apart from the returned tween and outlasts it: with a duration of 1 it is full
  // from 0.3 to 1 and gone at 1.3, while the bar arrives at 1. A duration under 0.3 leaves no
  // hold.
  _light = Timeline(this)
               .Append(tween::Fade(lightCanvasGroup, 1, kLightSeconds).SetEase(Ease::InQuad))
               .AppendInterval(std::max(0.f, duration - kLightSeconds))
               .Append(tween::Fade(lightCanvasGroup, 0, kLightSeconds).SetEase(Ease::OutQuad));
  return progressImage->AnimateTo(GetValue(amountFinish, maxCoins, minOneMinTwoMaxProgress), duration)
      .SetEase(Ease::InOutQuad);
}

// Expects a step whose capacity is already raised, since the targets are read from it. The coins
// stay the same, so the bar moves to their share of the larger capacity.
Tween PiggyBankProgressView::IncreaseCapacityAnimation(const PiggyBankProgressElement& step, int coinsStart) {
  presentation::AudioManager::Play(presentation::SoundType::SfxMoneyBoxExpand);
  const int max = step.PiggyBankMaxCoins();
  Timeline sequence(this);
  sequence.Join(progressImage->AnimateTo(GetValue(coinsStart, max, minOneMinTwoMaxProgress), kIncreaseSeconds)
                    .SetEase(Ease::InOutQuad));
  if (openMark->IsActive()) {
    sequence.Join(tween::MoveX(openMark, GetAnchoredXPosition(step.PiggyBankOpenCoins(), max), kIncreaseSeconds)
                      .SetEase(Ease::InOutQuad));
  }
  // Only a whole number counts up; anything else is left as it is.
  if (const std::optional<int> from = strings::ParseInt(maxText->Text())) {
    Ref<Label> label = maxText;
    sequence.Join(
        tween::Value(this, static_cast<float>(*from), static_cast<float>(max), kIncreaseSeconds, [label](float value) {
          // The label is checked at each update, as it may be gone before the count ends.
          if (label) label->SetText(std::to_string(static_cast<int>(value)));
        }).SetEase(Ease::InOutQuad));
  }
  return sequence;
}

void PiggyBankCountdown::Play(Owner owner, frame::TimerTextView& text, DateTime end) {
  // Has to come before _owner is replaced, because the old callback is removed through the old
  // owner.
  Stop();
  _owner = owner;
  const Ref<frame::TimerTextView> shown = text;
  _timer = frame::TimerController::Instance().PlayTimer(owner, kExpireTimerKey, end, [shown](int64_t seconds) {
    if (shown) shown->UpdateTimer(seconds);
  });
}

// Does nothing before the first Play or when called again, since the timer is cleared here.
void PiggyBankCountdown::Stop() {
  if (_timer && _owner) _timer->RemoveCallbacks(*_owner);
  _timer = {};
}

}  // namespace morvane::economy
