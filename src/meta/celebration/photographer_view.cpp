/*
 * Runs the photo shoot from the closed curtains to the moment the prize is taken. `Show` lays the
 * opening out on one timeline, whose callbacks start the lights, the flashes and the rewards
 * panel. The lights, the flashes and the chef's turns then keep themselves going, each round
 * starting the next as it ends, until they are stopped. Picking the prize leads to `NextOnClick`,
 * directly or through the congratulation card, and that runs the caller's action.
 * `HideStartScreen` ends the loops and puts the moved nodes back where `OnCreate` recorded them,
 * so that the screen can be shown again.
 */
#include "meta/celebration/photographer_view.h"

#include "analytics/reports/map_reports.h"
#include "dialogs/gifts/description_reward_dialog.h"
#include "engine/gfx/image.h"
#include "engine/particles/particles.h"
#include "engine/rig/rig.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/tween/tweens.h"
#include "engine/util/random.h"
#include "frame/pools/pool_manager.h"
#include "frame/registry/manager_singletons.h"
#include "frame/screens/scene_controller.h"
#include "frame/screens/screens_controller.h"
#include "frame/world/countries.h"
#include "meta/souvenirs/reward_type.h"
#include "presentation/animations/loop_animations.h"
#include "presentation/animations/skeleton_animations.h"
#include "presentation/audio/audio_manager.h"
#include "remote/config/remote_configs_manager.h"
#include "ui/button.h"
#include "ui/text.h"

namespace morvane::meta {
namespace {

using frame::Services;
using presentation::AudioManager;
using presentation::SoundType;

constexpr float kCurtainWait = 0.2f;
constexpr float kFlashSeconds = 0.1f;
constexpr float kFlashFadeSeconds = 0.25f;
// In this and the other ranges kept as a `Vec2`, x is the least value and y the greatest.
constexpr Vec2 kFlashPause{0.3f, 1};
constexpr Vec2 kFlashScale{0.7f, 1.25f};
constexpr Vec2 kFlashTurn{-30, 30};
// Now and then two cameras go off at once.
constexpr float kDoubleFlashChance = 0.3f;
// The chef's turns while the press takes its pictures; the show opens with the first.
constexpr std::string_view kTurns[] = {"clapping", "like", "clapping", "point", "action_pizza", "wave", "like_idle"};
constexpr Vec2 kTintSeconds{0.5f, 2};
constexpr float kTurnSeconds = 0.5f;
constexpr Vec2 kTurnRange{-22, 22};
constexpr float kRibbonY = 300;
constexpr float kTakeY = -240;
constexpr float kLeaveSeconds = 0.8f;
constexpr float kCrossFadeSeconds = 0.3f;
constexpr Vec2 kFireworkAt{0, 220};
constexpr Vec2 kFireworkSize{520, 520};
// The alpha differs as well as the hue, so a change of tint also changes how strong the beam
// looks.
constexpr Color kBeamColors[] = {Color::Hex(0xFFE9A8, 0.55f), Color::Hex(0xA8E4FF, 0.5f), Color::Hex(0xFFB7C8, 0.5f),
                                 Color::Hex(0xC8FFB0, 0.45f)};

}  // namespace

void PhotographerView::OnCreate() {
  Layout();
  // Each finished clip leads to the next turn. The flag keeps clips that end before the show or
  // after it from starting one.
  photographer->Completed.Subscribe(this, [this](std::string_view) {
    if (_isActing) Act();
  });
  auto& view = GetNode().Add<frame::ScreenView>();
  view.SetInterface(this);
  Services().ScreensController().SetScreenView(frame::ScreensState::Photographer, view);
  Services().SceneController().SetControllerScene(*this);
  // Must follow `Layout` and precede any tween, as these are the rest positions that every
  // entrance is measured from. The values are in the order of the members of `Start`.
  _start = {curtainTop->Position(), curtainLeft->Position(), curtainRight->Position(),        paparazzi->Position(),
            layerFour->Position(),  ribbon->Position(),      takeButton->GetNode().Position()};
  rewards->SetActive(false);
  congratulations->SetActive(false);
  sparkBackground->SetActive(false);
  for (const Ref<Node>& spark : sparks) spark->SetActive(false);
  clockHelper->SetActive(false);
  // Needs the projectors and the dust from `Layout`; it leaves the beams dark until the show turns
  // them on.
  HideLights();
}

// Expects the nodes at their rest positions, as `OnCreate` or `HideStartScreen` leaves them,
// because the tweens set only where each move ends.
void PhotographerView::Show(int idCountry, bool isNextGrandCruise, Action pickPrizeAction) {
  _idCountry = idCountry;
  _isNextGrandCruise = isNextGrandCruise;
  _pickPrizeAction = std::move(pickPrizeAction);
  // Read once at the start, so the ending does not change if the config does during the show.
  _isGrandTourCongratulation = remote::Config().MvGrandTourCongratulation.Value();
  analytics::PaparazziScreenReportEvent::Send();
  _isActing = true;
  photographer->Play(kTurns[0]);
  const float width = GetNode().Width();
  const float rise = world::CanvasSize().y;
  _sequence.Kill();
  // The times are absolute. With a duration of 1 the curtains move from 0.2 to 1.2 seconds and the
  // press rises from 0.3 to 0.8; the lights come on at 1, the flashes start at 2 and the rewards
  // open at 3.
  _sequence = Timeline(this)
                  .InsertCallback(kCurtainWait,
                                  [] {
                                    AudioManager::Play(SoundType::SfxCurtain);
                                    AudioManager::Play(SoundType::MvMWin);
                                  })
                  .Insert(kCurtainWait, tween::Move(curtainTop, _start.top + Vec2(0, rise), duration))
                  .Insert(kCurtainWait, tween::Move(curtainLeft, _start.left - Vec2(width / 2, 0), duration))
                  .Insert(kCurtainWait, tween::Move(curtainRight, _start.right + Vec2(width / 2, 0), duration))
                  .Insert(kCurtainWait,
                          tween::Move(layerFour, _start.layerFour + Vec2(0, 0.25f * layerFour->Height()), duration / 2))
                  .InsertCallback(duration,
                                  [this] {
                                    ShowLights();
                                    // Taken from a shared pool, so its place and size are set on
                                    // every use before it plays.
                                    auto& firework =
                                        frame::SharedPool<presentation::FireworkAnimation>().Pop(GetNode());
                                    firework.GetNode().SetPosition(kFireworkAt);
                                    firework.GetNode().SetSize(kFireworkSize);
                                    firework.PlayAnimation();
                                  })
                  .Insert(0.3f * duration,
                          tween::Move(paparazzi, _start.paparazzi + Vec2(0, paparazzi->Height()), duration / 2))
                  .InsertCallback(2 * duration, [this] { PlaySparks(); })
                  .InsertCallback(3 * duration, [this] { ShowRewards(_idCountry); });
}

void PhotographerView::ShowRewards(int idCountry) {
  rewards->SetActive(true);
  rewards->SetAlpha(0);
  // The country's id is used directly as the reward type, so the two numberings must agree.
  souvenir->SetRig(RewardRig(static_cast<RewardType>(idCountry)));
  souvenir->Play("show");
  souvenir->Queue("idle", Rig::Repeat::Loop);
  ShowClockHelper();
  const frame::Country* country = frame::Countries::Instance().CountriesGame().at(idCountry);
  ui::SetText(*completedCountryText, country->Code() + "_completed");
  _rewardsSequence.Kill();
  // With a panel duration of 0.5, the panel fades in by 0.5 seconds, the ribbon climbs from 1.5 to
  // 2, and the button sets off at 2.
  _rewardsSequence = Timeline(this)
                         .InsertCallback(0, [] { AudioManager::Play(SoundType::PopUpReward); })
                         .Insert(0, tween::Fade(rewards, 1, panelDuration))
                         .Insert(3 * panelDuration, tween::Move(ribbon, {_start.ribbon.x, kRibbonY}, panelDuration))
                         .InsertCallback(4 * panelDuration, [this] {
                           // This slide is made inside a callback and is not part of the timeline,
                           // so it has its own handle and must be killed separately. The button
                           // can already be tapped while it slides; its breathing waits until it
                           // has arrived.
                           _takeSequence =
                               tween::Move(takeButton, {_start.take.x, kTakeY}, 0.3f).OnComplete(this, [this] {
                                 if (auto* breath = takeButton->GetNode().Get<presentation::Breath>()) breath->Play();
                               });
                           takeButton->SetInteractable(true);
                         });
}

void PhotographerView::ShowClockHelper() {
  // An earlier fade would go on changing the alpha of the same node, so it ends before the new
  // state is set.
  _clockFade.Kill();
  const bool isWatch = static_cast<RewardType>(_idCountry) == RewardType::Watch;
  clockHelper->SetActive(isWatch);
  if (!isWatch) return;
  clockHelper->SetAlpha(0);
  _clockFade = tween::Fade(clockHelper, 1, 1);
}

// The watch takes its clock away as it starts to go.
void PhotographerView::HideClockHelper() {
  if (!clockHelper->IsActive()) return;
  _clockFade.Kill();
  // The fade lasts as long as `kLeaveSeconds`, and the node is switched off only once it is
  // invisible.
  _clockFade = tween::Fade(clockHelper, 0, 0.8f).OnComplete(this, [this] { clockHelper->SetActive(false); });
}

void PhotographerView::ShowLights() {
  for (size_t i = 0; i < projectors.size(); ++i) {
    projectors[i].beam->GetNode().SetActive(true);
    DoRotate(i);
    DoColor(i);
  }
  lightChef->SetActive(true);
  dust->Play();
}

// Killing the tweens is what ends the loops, since the next swing or tint starts only when one
// completes.
void PhotographerView::HideLights() {
  for (Projector& projector : projectors) {
    projector.turn.Kill();
    projector.tint.Kill();
    projector.beam->GetNode().SetActive(false);
  }
  lightChef->SetActive(false);
  dust->Clear();
}

void PhotographerView::DoRotate(size_t i) {
  Projector& projector = projectors[i];
  // Measured from the rest angle and not from the current one, so the swings never drift: a lamp
  // resting at -28 stays between -50 and -6.
  const float angle = projector.rotation + Random::Shared().Range(kTurnRange.x, kTurnRange.y);
  // Captures the index and looks the projector up again on each round, so no reference into the
  // vector is held between rounds.
  projector.turn = tween::Rotate(projector.lamp, angle, kTurnSeconds).OnComplete(this, [this, i] { DoRotate(i); });
}

void PhotographerView::DoColor(size_t i) {
  const Color color = kBeamColors[Random::Shared().Range(0, static_cast<int>(std::size(kBeamColors)))];
  const float seconds = Random::Shared().Range(kTintSeconds.x, kTintSeconds.y);
  projectors[i].tint = tween::Tint(projectors[i].beam, color, seconds).OnComplete(this, [this, i] { DoColor(i); });
}

void PhotographerView::Act() {
  const std::string_view last = photographer->CurrentClip();
  // Starting with `next` equal to `last` forces at least one draw. The loop can end because
  // `kTurns` holds more than one distinct clip; "clapping" is listed twice, which gives it two
  // chances in a draw.
  std::string_view next = last;
  while (next == last) next = Random::Shared().Pick(kTurns);
  photographer->Play(next);
}

// Flashes go off at random moments and places in the press, one or two at a time, for as long as the screen is there.
void PhotographerView::PlaySparks() {
  if (sparks.empty()) return;
  Random& random = Random::Shared();
  AudioManager::Play(SoundType::SfxPhoto);
  const int count = random.Range(0.f, 1.f) < kDoubleFlashChance ? 2 : 1;
  Timeline flashes(this);
  for (int i = 0; i < count; ++i) {
    // Steps ahead by at least one and by less than the full count, so the same flash is never used
    // twice in a row and a pair is always two different ones. With five flashes, index 3 and a
    // step of 4 give 7 % 5 = 2.
    _randomIndex = (_randomIndex + random.Range(1, static_cast<int>(sparks.size()))) % static_cast<int>(sparks.size());
    Node& flash = *sparks[_randomIndex];
    flash.SetPosition({random.Range(flashArea.min.x, flashArea.max.x), random.Range(flashArea.min.y, flashArea.max.y)});
    flash.SetRotation(random.Range(kFlashTurn.x, kFlashTurn.y));
    const float size = random.Range(kFlashScale.x, kFlashScale.y);
    flash.SetActive(true);
    flash.SetAlpha(1);
    flash.SetScale(size * 0.4f);
    const float at = i * kFlashSeconds;
    // Grows, then fades, then switches off. The callback holds its own reference to the flash,
    // because `_randomIndex` may have moved on by the time it runs.
    flashes.Insert(at, tween::Scale(flash, size, kFlashSeconds).SetEase(Ease::OutBack))
        .Insert(at + kFlashSeconds, tween::Fade(flash, 0, kFlashFadeSeconds).SetEase(Ease::InQuad))
        .InsertCallback(at + kFlashSeconds + kFlashFadeSeconds, [spark = sparks[_randomIndex]] {
          if (spark) spark->SetActive(false);
        });
  }
  sparkBackground->SetActive(true);
  sparkBackground->SetAlpha(1);
  flashes.Insert(0, tween::Fade(sparkBackground, 0, kFlashSeconds + kFlashFadeSeconds).SetEase(Ease::InQuad));
  // The next goes off once these have faded.
  const float faded = static_cast<float>(count) * kFlashSeconds + kFlashFadeSeconds;
  // A pair needs 2 * 0.1 + 0.25 = 0.45 seconds to fade, while the random pause can be as short as
  // 0.4, so the longer of the two is taken.
  const float next = std::max(random.Range(kFlashPause.x, kFlashPause.y) + kFlashSeconds, faded);
  // The kept handle covers both the running flashes and the call for the next round, so one kill
  // stops the lot.
  _sparksSequence = flashes.InsertCallback(next, [this] { PlaySparks(); });
}

void PhotographerView::StopSparks() {
  _sparksSequence.Kill();
  sparkBackground->SetActive(false);
  // The callbacks that would switch the flashes off died with the timeline, so it is done here.
  for (const Ref<Node>& spark : sparks) spark->SetActive(false);
}

void PhotographerView::PickPrize() {
  // Locked first, so a second tap cannot start the departure again.
  takeButton->SetInteractable(false);
  AudioManager::Play(SoundType::BNext, true);
  souvenir->Play("hide");
  HideClockHelper();
  if (_isNextGrandCruise && _isGrandTourCongratulation) {
    // The card is made active while still transparent and locked. The souvenir leaves for 0.8
    // seconds, the panel fades for 0.3 and the card appears over another 0.3, so its button
    // unlocks after 1.4 seconds.
    congratulations->SetAlpha(0);
    congratulationsButton->SetInteractable(false);
    congratulations->SetActive(true);
    _rewardsSequence.Kill();
    _rewardsSequence = Timeline(this)
                           .AppendInterval(kLeaveSeconds)
                           .Append(tween::Fade(rewards, 0, kCrossFadeSeconds))
                           .Append(tween::Fade(congratulations, 1, kCrossFadeSeconds))
                           .AppendCallback([this] { congratulationsButton->SetInteractable(true); });
    return;
  }
  tween::After(this, kLeaveSeconds, [this] { NextOnClick(); }).SetUnscaled();
}

void PhotographerView::ShowDescription() {
  AudioManager::Play(SoundType::BSettingsOther, true);
  dialogs::ShowDescriptionRewardDialog(static_cast<RewardType>(_idCountry));
}

void PhotographerView::NextOnClick() {
  congratulationsButton->SetInteractable(false);
  // The action is moved out before it runs, so it is run only once, and a new one set by a `Show`
  // from inside it is not wiped afterwards.
  Call(std::exchange(_pickPrizeAction, {}));
}

void PhotographerView::HideStartScreen() {
  // The flag and the timelines go first: a tween still running would move nodes away from the
  // positions restored below, and a pending callback could start the lights or flashes again.
  _isActing = false;
  _sequence.Kill();
  _rewardsSequence.Kill();
  _takeSequence.Kill();
  curtainTop->SetActive(true);
  curtainTop->SetPosition(_start.top);
  curtainLeft->SetPosition(_start.left);
  curtainRight->SetPosition(_start.right);
  paparazzi->SetPosition(_start.paparazzi);
  layerFour->SetPosition(_start.layerFour);
  ribbon->SetPosition(_start.ribbon);
  takeButton->GetNode().SetPosition(_start.take);
  if (auto* breath = takeButton->GetNode().Get<presentation::Breath>()) breath->Clear();
  _clockFade.Kill();
  clockHelper->SetActive(false);
  rewards->SetAlpha(0);
  rewards->SetActive(false);
  StopSparks();
  HideLights();
}

}  // namespace morvane::meta
