/*
 * Builds the wheel as ten places on a turning disc and plays a spin from its start to its landing.
 * ReInit gives each place the sector whose Index matches it; the views keep pointers to those
 * sectors, not copies, so the sectors must outlive their use here. PlayAnimation turns the disc
 * with ticking sounds beside it, and on landing plays the sector's drop clip before it runs the
 * caller's callback. A change of a sector's step does not redraw its place by itself: the new
 * prize appears at the next ReInit or at the icon_change event of a clip.
 */
#include "economy/wheel/sectors_view.h"

#include "economy/wheel/daily_bonus_settings.h"
#include "economy/wheel/wheel_reports.h"
#include "economy/wheel/wheel_rules.h"
#include "engine/rig/rig.h"
#include "engine/text/label.h"
#include "engine/tween/tweens.h"
#include "engine/util/random.h"
#include "frame/pools/pool_manager.h"
#include "frame/storage/prefs.h"
#include "presentation/animations/skeleton_animations.h"
#include "presentation/audio/audio_manager.h"
#include "ui/box.h"

namespace morvane::economy {
namespace {

using presentation::AudioManager;
using presentation::SoundType;

constexpr float kJitter = 8;
// One full nod in seconds: 0.6 to grow to 1.1 of the pointer's size and 0.6 to come back.
constexpr float kStickCycle = 1.2f;
constexpr float kStickNod = 1.1f;
constexpr float kIconSize = 104;
constexpr float kIconFromRim = 118;
constexpr float kAmountFromRim = 192;
constexpr float kWedgeSize = 300;

// The amount's look on each place's colour of the disc, in the order of the places.
const TextStyle& AmountStyle(int index) {
  static const TextStyle onCream = ui::Outlined(ui::Cream.lip, 34);
  static const TextStyle onTomato = ui::On(ui::Tomato, 34);
  static const TextStyle onSky = ui::On(ui::Sky, 34);
  static const TextStyle onCheese = ui::On(ui::Cheese, 34);
  static const TextStyle onBasil = ui::On(ui::Basil, 34);
  // No two neighbours share a style, even where the last place, cream, meets the first, tomato. An
  // index past the end wraps round, so 12 takes the style of place 2.
  static const std::array<const TextStyle*, SectorsView::kSectors> styles{
      &onTomato, &onCream, &onSky, &onCheese, &onBasil, &onCream, &onSky, &onCheese, &onBasil, &onCream};
  return *styles[static_cast<size_t>(index) % styles.size()];
}

// A single coin or hint is told by its icon alone, and a number appears from 2 up. A timed step
// shows its length even when that is 1.
bool ShowsAmount(const StepSector& step) {
  switch (step.SectorType) {
    case SectorType::Jackpot:
    case SectorType::Gift:
    case SectorType::Roulette: return false;
    default: return step.Amount >= 2 || step.IsUnlimitTimeSector;
  }
}

// A timed step puts its length above an infinity sign: 45 reads 45m, and from 60 up the minutes
// are turned into hours, so 120 reads 2h.
std::string AmountText(const StepSector& step) {
  if (!step.IsUnlimitTimeSector) return std::to_string(step.Amount);
  const int minutes = step.Amount;
  const std::string time = minutes >= 60 ? fmt::format("{}h", minutes / 60) : fmt::format("{}m", minutes);
  return time + "\n<size=140%>∞";
}

}  // namespace

// One sector.

void SectorView::OnCreate() {
  ui::Box view(this);
  sectorSkeletonView = view.Rig({.name = "Wedge", .rig = "wheel_sector", .at = ui::Top(0), .size = Vec2(kWedgeSize)});
  changeIconSkeletonView =
      view.Rig({.name = "Icon", .rig = "wheel_icon", .at = ui::Top(kIconFromRim), .size = Vec2(kIconSize)});
  amountText =
      view.Label({.name = "Amount", .style = AmountStyle(0), .at = ui::Top(kAmountFromRim), .size = {120, 80}});
  changeIconSkeletonView->ClipEvent.Subscribe(this, [this](std::string_view event) {
    if (event == "icon_change") OnIconChange();
  });
  // The icon's idle is played once, not looped, so without this test the end of idle would start
  // it again each time.
  changeIconSkeletonView->Completed.Subscribe(this, [this](std::string_view clip) {
    if (clip != "idle") changeIconSkeletonView->Play("idle");
  });
  sectorSkeletonView->Completed.Subscribe(this, [this](std::string_view clip) {
    if (clip != "idle") sectorSkeletonView->Loop("idle");
  });
}

// With no sector the place is hidden and the method returns before anything reads the step. The
// pointer is stored first, so that a late icon event finds null too and does nothing.
void SectorView::ReInit(const Sector* sector, int colourIndex) {
  _sector = sector;
  GetNode().SetVisible(sector != nullptr);
  if (!sector) return;
  amountText->SetStyle(AmountStyle(colourIndex));
  sectorSkeletonView->Loop("idle");
  changeIconSkeletonView->Play("idle");
  ReInitIcon(sector->CurrentStepSector());
}

void SectorView::ReInitIcon(const StepSector& step) {
  changeIconSkeletonView->SetPartSprite("icon", IconOf(step.SectorType, step.Amount));
  amountText->GetNode().SetActive(ShowsAmount(step));
  amountText->SetText(AmountText(step));
}

void SectorView::OnIconChange() {
  // The step is read at the event, not when the clip began, so the sector must have moved to its
  // new step by then for the new prize to show.
  if (_sector) ReInitIcon(_sector->CurrentStepSector());
}

void SectorView::PlayAnimation(const Sector& sector, bool isDrop) {
  _sector = &sector;
  GetNode().BringToFront();
  const char* clip = isDrop ? "drop" : "change";
  sectorSkeletonView->Play(clip);
  changeIconSkeletonView->Play(clip);
}

// The wheel.

void SectorsView::OnCreate() {
  ui::Box view(this);
  view.Image({.name = "Shadow", .sprite = "wheel/shadow", .at = ui::Center(0, -18), .size = Vec2(620)});
  view.Image({.name = "Rim", .sprite = "wheel/rim", .at = ui::Center(), .size = Vec2(620)});
  _disc = view.Group({.name = "Disc", .at = ui::Center(), .size = Vec2(SectorView::kSize)});
  ui::Box disc(_disc);
  disc.Image({.name = "Face", .sprite = "wheel/disc", .at = ui::Fill()});
  for (int index = 0; index < kSectors; ++index) {
    SectorView& sector = disc.Add<SectorView>({.name = fmt::format("Sector{}", index), .at = ui::Fill()});
    // Clockwise from the top, so that turning the disc forwards by a sector's angle brings the next one up.
    sector.GetNode().SetRotation(-static_cast<float>(index) * kSectorDegrees);
    _views[static_cast<size_t>(index)] = &sector;
  }
  _bulbs = view.Rig({.name = "Bulbs", .rig = "wheel_bulbs", .at = ui::Center(), .size = Vec2(620)});
  _middle = view.Rig({.name = "Middle", .rig = "wheel_middle", .at = ui::Center(), .size = Vec2(150)});
  _middle->ClipEvent.Subscribe(this, [this](std::string_view event) {
    if (event == "middle_change") ApplyMiddleSkin();
  });
  ui::Box stick = view.Group({.name = "Stick", .at = ui::Top(-34), .size = {96, 124}});
  // The nod scales the pointer about this point instead of its middle.
  stick.GetNode().SetPivot({0.5f, 0.75f});
  stick.Image({.name = "Pointer", .sprite = "wheel/pointer", .at = ui::Fill()});
  _stick = stick;
  // Over the whole wheel while it turns: a tap hurries it on.
  _skip = &view.BareButton(
      {.name = "Skip", .at = ui::Center(), .size = Vec2(620), .onClick = [this] { ForceSpinAnimation("wheel"); }});
  SetSkipActive(false);
}

SectorView* SectorsView::ViewAt(int index) const {
  return index >= 0 && index < kSectors ? _views[static_cast<size_t>(index)].Get() : nullptr;
}

void SectorsView::ReInit(const std::vector<const Sector*>& sectors) {
  for (int index = 0; index < kSectors; ++index) {
    // Matched by Index and not by position, so the order of the list does not matter. A place that
    // no sector names is hidden, and of two sectors with the same Index the first is shown.
    const auto found = std::ranges::find_if(sectors, [index](const Sector* s) { return s->Index == index; });
    ViewAt(index)->ReInit(found == sectors.end() ? nullptr : *found, index);
  }
  PlayAnimationBulbs("idle");
  _middle->Play("idle");
  ApplyMiddleSkin();
}

void SectorsView::ApplyMiddleSkin() {
  // The skins run from spins_0 to spins_4, so a count of 7 shows spins_4.
  const int spins = std::clamp(frame::Prefs::Instance().CurrentStepWheelFortune(), 0, 4);
  _middle->SetSkin(fmt::format("spins_{}", spins));
}

void SectorsView::SetSkipActive(bool active) {
  _skip->GetNode().SetActive(active);
  _skip->SetInteractable(active);
}

// The landing step holds the sector by reference and reads its last step, so the sector must live
// until the wheel stops and its step must have moved on by then.
void SectorsView::PlayAnimation(const Sector& sector, Action callback) {
  Random& random = Random::Shared();
  // The upper bound is left out of a whole-number draw; the 1 added lets the wheel make 4, 5 or 6
  // turns.
  const int turns = random.Range(rangeAmountCirclesSpin[0], rangeAmountCirclesSpin[1] + 1);
  const float start = _disc->Rotation();
  const float jitter = random.Range(-kJitter, kJitter);

  SetSkipActive(true);
  PlayAnimationBulbs("action");
  // A loop killed midway leaves the pointer somewhere between 1 and 1.1, so its size is put back
  // before the next loop starts from it.
  _stickLoop.Kill();
  _stick->SetScale(1);
  _stickLoop = Timeline(_stick)
                   .Append(tween::Scale(_stick, kStickNod, kStickCycle / 2))
                   .Append(tween::Scale(_stick, 1, kStickCycle / 2))
                   .SetLoops(kForever);

  const float angle = WheelRules::SpinAngle(turns, start, sector.Index, jitter);
  const float duration = WheelRules::SpinDuration(durationSegment, angle);
  // Thresholds left over from the last spin would keep this one silent until it had passed them.
  _nextTickAngle = 0;
  _nextTickTime = 0;
  // The ticks follow an angle that runs beside the disc's turn with the same ease.
  _spinSequence =
      Timeline(this)
          .Append(tween::RotateBy(_disc, -angle, duration).SetEase(Ease::InOutCirc))
          .Join(tween::Value(this, 0, angle, duration, [this](float value) { PlaySounds(value); })
                    .SetEase(Ease::InOutCirc))
          .AppendCallback([this, &sector, callback = std::move(callback)] {
            SetSkipActive(false);
            // Takes off the whole turns, so -1500 becomes -60. The disc looks the same, and its
            // angle does not grow with every spin and lose precision.
            _disc->SetRotation(std::fmod(_disc->Rotation(), 360.f));
            // The bulbs and the sound follow the step just won, while the fireworks follow the
            // sector's own flag.
            const bool jackpot = sector.LastStepSector().SectorType == SectorType::Jackpot;
            if (sector.IsJackpot) {
              frame::SharedPool<presentation::FireworkAnimation>().Pop(GetNode()).PlayAnimation();
            }
            _stickLoop.Kill();
            _stick->SetScale(1);
            PlayAnimationBulbs(jackpot ? "jackpot_drop" : "drop");
            PlayAnimationSegment(sector, true, jackpot ? SoundType::RouletteStopJackpot : SoundType::RouletteStop);
            if (callback) callback();
          });
}

void SectorsView::PlaySounds(float value) {
  const float position = _spinSequence.Elapsed();
  // Both thresholds must be reached. After a tick at angle 40 and time 1.00 the next needs angle
  // 76 and time 1.05, so in the fast middle of the spin time holds the ticks apart, and at its
  // slow ends the angle does.
  if (value < _nextTickAngle || position < _nextTickTime) return;
  _nextTickAngle = value + soundRepeatAngle;
  _nextTickTime = position + minimumTimeBetweenSounds;
  AudioManager::Play(SoundType::RouletteTick);
}

void SectorsView::ForceSpinAnimation(std::string_view clickType) {
  // Outside a spin the call neither speeds anything up nor sends a report.
  if (!_spinSequence.IsActive()) return;
  _spinSequence.SetTimeScale(forcedSpinScale);
  DailyBonusReportEvent::Send(clickType);
  SetSkipActive(false);
}

void SectorsView::PlayAnimationBulbs(std::string_view clip) { _bulbs->Loop(clip); }

void SectorsView::PlayAnimationSegment(const Sector& sector, bool isDrop, SoundType sound) {
  AudioManager::Play(sound);
  if (SectorView* view = ViewAt(sector.Index)) view->PlayAnimation(sector, isDrop);
}

// The skin changes at the clip's middle_change event, which reads the day's count afresh, so the
// count must be stored before then.
void SectorsView::PlayAnimationMiddlePartChange(float delay) {
  tween::After(this, delay, [this] {
    _middle->Play("change");
    AudioManager::Play(SoundType::SfxRoulette);
  });
}

}  // namespace morvane::economy
