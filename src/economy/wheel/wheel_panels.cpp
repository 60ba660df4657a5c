/*
 * Runs the wheel window's moving parts: the spin button, the skip hint, the jackpot title and the
 * jackpot burst. Each view builds its nodes in OnCreate, and ReInit brings it back to its starting
 * look, so ReInit has to come before a new showing. Views that animate keep their tweens in fields
 * and kill the old one before starting another, so that two never drive the same node. The title
 * also shares its "already shown" flag with the day's reset through Prefs.
 */
#include "economy/wheel/wheel_panels.h"

#include "economy/wheel/daily_bonus_settings.h"
#include "economy/wheel/wheel_rules.h"
#include "engine/rig/rig.h"
#include "engine/task/waits.h"
#include "engine/text/label.h"
#include "engine/tween/tweens.h"
#include "engine/util/strings.h"
#include "frame/storage/game_settings.h"
#include "frame/storage/prefs.h"
#include "frame/util/animation_of_accrual.h"
#include "presentation/audio/audio_manager.h"
#include "ui/box.h"

namespace morvane::economy {
namespace {

using frame::Prefs;
using presentation::AudioManager;
using presentation::SoundType;

constexpr float kPartSeconds = 0.3f;
constexpr float kCheckSeconds = 0.5f;
constexpr float kRiseSeconds = 3;

// The title's text, with "{0}" where the amount goes.
std::string JackpotFormat() { return ui::Text("wheel_jackpot").Resolve() + " <sprite name=\"coin\"> {0}"; }

}  // namespace

// The spin button.

bool SpinsView::IsAvailableSpin() { return WheelRules::IsAvailableSpin(); }

// Scales from whatever size the part has now, so a part that should grow from nothing must already
// be at 0, as HideAnimation leaves it.
Tween SpinsView::ShowAnimation(float startTime, NodeArg part) {
  return Timeline(part.Get()).Insert(startTime, tween::Scale(part, 1, kPartSeconds).SetEase(Ease::OutBack));
}

Tween SpinsView::HideAnimation(float startTime, NodeArg part) {
  return Timeline(part.Get()).Insert(startTime, tween::Scale(part, 0, kPartSeconds).SetEase(Ease::InBack));
}

void SpinsView::OnCreate() {
  ui::Box view(this);
  button = &view.PrimaryButton({.name = "Spin", .text = "wheel_spin", .at = ui::Center(), .size = {320, 104}});
  ui::Box face(button->Face());
  adsMark = face.Image({.name = "Video", .sprite = "ui/icon_video", .at = ui::Left(40, 4), .size = Vec2(46)}).GetNode();
  // Kept from before any shift, so that repeated ReInit calls start from the same place and the
  // offsets never add up.
  if (button->label) _labelPlacement = button->label->GetNode().GetPlacement();
}

void SpinsView::OnEnable() {
  // Without the cancel, enabling the view again would leave two checking loops running.
  _routine.Cancel();
  _routine = Spawn(this, CheckAvailability());
}

Task<> SpinsView::CheckAvailability() {
  // The first state is set without the punch; only later changes are animated. The loop has no
  // exit of its own and ends when its task is cancelled.
  ChangeState(IsAvailableSpin(), false);
  while (true) {
    co_await Delay(kCheckSeconds);
    // A change that happens during a pause is not lost: the first check after it still sees the
    // difference.
    if (!Pause && IsAvailableSpin() != _isActivity) ChangeState(!_isActivity, true);
  }
}

void SpinsView::ReInit() {
  const bool forVideo = frame::GameSettings::Instance().LocaleData.AvailableFreeSpinsData.Amount() <= 0;
  adsMark->SetActive(forVideo);
  if (button->label) {
    constexpr float kMarkRoom = 56;
    Placement placement = _labelPlacement;
    if (forVideo) {
      // Half the room goes to the position and all of it comes off the width: with a centred pivot
      // the left edge moves in by 56 and the right edge stays put.
      placement.position.x += kMarkRoom / 2;
      placement.sizeDelta.x -= kMarkRoom;
    }
    button->label->GetNode().SetPlacement(placement);
  }
  // Lets the half-second check change the button's look again.
  Pause = false;
}

void SpinsView::ChangeState(bool isActivity, bool isAnimation) {
  _isActivity = isActivity;
  button->SetGrey(!isActivity);
  // A spin that cannot be had does not carry the player onward; closing does.
  button->GetNode().SetPrimary(isActivity);
  if (isAnimation) tween::PunchScale(button->GetNode(), 0.06f, 0.3f);
}

// The skip hint.

void SkipView::OnCreate() {
  ui::Box view(this);
  _text = view.Label({.name = "Text", .text = "wheel_skip", .style = ui::Light, .at = ui::Center(), .size = {420, 44}});
}

void SkipView::ReInit() {
  // Both tweens stop first, or a running fade would go on changing the alpha set below.
  _sequence.Kill();
  _fade.Kill();
  GetNode().SetActive(false);
  GetNode().SetAlpha(0);
}

void SkipView::Show() {
  GetNode().SetActive(true);
  // A fade left from Hide would otherwise finish and switch the node off while the hint is meant
  // to be seen.
  _fade.Kill();
  // The delay and the fade take 0.3 s each, so the hint is fully visible 0.6 s after the call.
  _fade = tween::Fade(GetNode(), 1, kPartSeconds).SetDelay(kPartSeconds).SetEase(Ease::InBack);
}

void SkipView::Play() {
  _sequence.Kill();
  // A punch killed midway leaves the text at an odd size, which the next one would take for its
  // resting size.
  _text->GetNode().SetScale(1);
  _sequence = tween::PunchScale(_text->GetNode(), Vec2(kPulseAmount), kPulseSeconds, kPulseVibrato, kPulseElasticity)
                  .SetEase(Ease::InOutQuad)
                  .SetLoops(kForever);
}

void SkipView::Hide() {
  _sequence.Kill();
  _text->GetNode().SetScale(1);
  _fade.Kill();
  // The node stays active until the fade is done, since switching it off at once would cut the
  // fade short.
  _fade = tween::Fade(GetNode(), 0, kPartSeconds).OnComplete(this, [this] { GetNode().SetActive(false); });
}

// The jackpot's title.

void TitleView::OnCreate() {
  ui::Box view(this);
  _shine = view.Image({.name = "Shine", .sprite = "ui/glow", .at = ui::Center(), .size = {460, 120}}).GetNode();
  _text = view.Label({.name = "Jackpot", .style = ui::On(ui::Cheese, 36), .at = ui::Center(), .size = {440, 56}});
}

void TitleView::ReInit(const MvDailyBonusSettings& settings) {
  _rise.Kill();
  _shine->SetActive(false);
  // The title relies on the jackpot being the first sector; with any other order, or no sectors,
  // it stays hidden.
  if (settings.Sectors.empty() || !settings.Sectors.front().IsJackpot) {
    GetNode().SetActive(false);
    return;
  }
  GetNode().SetActive(true);
  const Sector& jackpot = settings.Sectors.front();
  const Prefs& prefs = Prefs::Instance();
  const int day = prefs.WheelFortuneDateIndexDay();
  // Until the rise has been shown the title opens on the previous amount: on day index 3 it asks
  // for 2, and for 3 once the flag is set. On day 0 it can ask for -1, so ValidateIndex must
  // return an index within StepSectors.
  const int index = jackpot.ValidateIndex(prefs.WheelFortuneJackpotTitleActivity() ? day : day - 1);
  ShowAmount(jackpot.StepSectors[static_cast<size_t>(index)].Amount);
  _day = index + 1;
}

void TitleView::ShowAmount(int amount) { _text->SetText(strings::Format(JackpotFormat(), amount)); }

void TitleView::ChangeStateAnimation(const MvDailyBonusSettings& settings) {
  Prefs& prefs = Prefs::Instance();
  // Day 0 has no earlier amount to rise from, and a set flag means today's rise has been played.
  if (prefs.WheelFortuneDateIndexDay() == 0 || prefs.WheelFortuneJackpotTitleActivity()) return;
  if (settings.Sectors.empty() || !settings.Sectors.front().IsJackpot) return;
  // Saved before the rise starts, so closing the window midway does not replay it; the next ReInit
  // shows today's amount.
  prefs.SetWheelFortuneJackpotTitleActivity(true);
  const Sector& jackpot = settings.Sectors.front();
  _shine->SetActive(true);
  _shine->SetAlpha(0);
  tween::Fade(_shine, 1, kPartSeconds);
  // It counts as every counter of the game does.
  _rise = frame::AnimationOfAccrual::AnimationAccrual(*_text, jackpot.LastStepSector().Amount,
                                                      jackpot.CurrentStepSector().Amount, kRiseSeconds,
                                                      SoundType::Ignore, JackpotFormat());
  AudioManager::Play(SoundType::RouletteJackpotX);
}

void TitleView::CloseFinish() { _shine->SetActive(false); }

// The jackpot's burst.

void JackpotGettingView::OnCreate() {
  ui::Box view(this);
  view.Rays({.name = "Rays", .at = ui::Center(), .size = Vec2(640)});
  _jackpotSkeleton = view.Rig({.name = "Lettering", .rig = "wheel_jackpot", .at = ui::Center(), .size = {520, 420}});
  _lettering = view.Label({.name = "Word",
                           .text = "wheel_jackpot",
                           .style = ui::On(ui::Tomato, 64),
                           .at = ui::Center(0, 40),
                           .size = {440, 90}});
}

void JackpotGettingView::ReInit() {
  // Otherwise a burst still under way could bring the view back after it was hidden.
  _sequence.Kill();
  GetNode().SetAlpha(0);
  GetNode().SetActive(false);
}

void JackpotGettingView::PlayAnimation(float startTime, Action hide) {
  constexpr float kShineAt = 2.17f;
  constexpr float kFadeAt = 3.4f;
  GetNode().SetActive(true);
  _jackpotSkeleton->Play("idle");
  // The word starts from nothing each time, because the previous burst left it at full size.
  _lettering->GetNode().SetScale(0);
  _sequence.Kill();
  // The lettering's times count from `startTime`: with 1, it flies at 1 s, shines at 3.17 s, fades
  // from 4.4 s and is switched off at 4.7 s. Until 1 s the node is active but still transparent.
  _sequence = Timeline(this)
                  .InsertCallback(startTime,
                                  [this] {
                                    _jackpotSkeleton->Play("fly");
                                    AudioManager::Play(SoundType::RouletteJackpotWords);
                                  })
                  .Insert(startTime, tween::Fade(GetNode(), 1, kPartSeconds))
                  .Insert(startTime + 0.3f, tween::Scale(_lettering->GetNode(), 1, 0.5f).SetEase(Ease::OutBack))
                  .InsertCallback(startTime + kShineAt,
                                  [this] {
                                    _jackpotSkeleton->Play("shine");
                                    AudioManager::Play(SoundType::RouletteJackpotCoins);
                                  })
                  .InsertCallback(kFadeAt, std::move(hide))
                  .Insert(startTime + kFadeAt, tween::Fade(GetNode(), 0, kPartSeconds).SetEase(Ease::InQuad))
                  .AppendCallback([this] { GetNode().SetActive(false); });
}

}  // namespace morvane::economy
