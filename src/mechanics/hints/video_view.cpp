/*
 * Runs the television that tells whether a rewarded video can be watched, and the hint button that
 * carries it. A half-second ticker in VideoView compares the loaded state with the shown one, and
 * a difference goes through ShowAndHide, which switches the antenna timer, the burst, the screen
 * and the offer panel together. The screen picks its clips from a table and moves on to an idle
 * loop when a one-off clip ends. The button fills in VideoView's references as it is created; this
 * has to come before StartLevel or PlayStrap, since ShowAndHide uses the screen and the burst
 * unchecked.
 */
#include "mechanics/hints/video_view.h"

#include <optional>

#include "economy/ads/ads_presenter.h"
#include "economy/ads/type_placement.h"
#include "engine/gfx/image.h"
#include "engine/particles/particles.h"
#include "engine/rig/rig.h"
#include "engine/text/label.h"
#include "engine/tween/tweens.h"
#include "engine/util/enums.h"
#include "engine/util/random.h"
#include "frame/registry/manager_singletons.h"
#include "frame/storage/game_settings.h"
#include "frame/world/town.h"
#include "mechanics/board/board_access.h"
#include "presentation/audio/audio_manager.h"
#include "presentation/widgets/info_header.h"
#include "remote/config/remote_configs_manager.h"
#include "ui/box.h"
#include "ui/button.h"
#include "ui/theme.h"

namespace morvane::mechanics {
namespace {

using AnimationType = VideoAnimationView::AnimationType;

struct Animation {
  std::string_view key;
  bool loop;
  // What follows when a clip that plays once ends.
  std::optional<AnimationType> next;
  // The screen's look: blue with a play button, or grey under the static.
  std::string_view material;
};

constexpr std::string_view kPlay = "play";
constexpr std::string_view kNoise = "noise";

// Indexed by the value of AnimationType, so the rows must keep the enum's order. A change clip
// already wears the look of the state it leads to: noise_to_play runs with the play skin, and
// idle_play follows in the same one.
constexpr std::array<Animation, 5> kAnimations{{
    {"idle_noise", true, std::nullopt, kNoise},
    {"noise_to_play", false, AnimationType::IdlePlay, kPlay},
    {"idle_play", true, std::nullopt, kPlay},
    {"play_to_noise", false, AnimationType::IdleNoise, kNoise},
    {"play_action", false, AnimationType::IdlePlay, kPlay},
}};

const Animation& Of(AnimationType type) { return kAnimations[static_cast<size_t>(type)]; }

constexpr Vec2 kOfferSize{82, 34};

// How far a button's television reaches past the icon it stands in for, as a share of the icon's side.
constexpr float kButtonTelevisionGrowth = 0.18f;

// Seconds between two waggles of the antennas.
constexpr float kAntennaMin = 3;
constexpr float kAntennaMax = 6;

}  // namespace

void VideoAnimationView::OnCreate() {
  skeletonGraphic = &GetNode().Add<Rig>("television");
  skeletonGraphic->Completed.Subscribe(this, [this](std::string_view clip) {
    const Animation& playing = Of(_current);
    // A completion that names another clip than the current one is dropped, so it cannot cut short
    // the clip that took over.
    if (clip == playing.key && playing.next) Play(*playing.next);
  });
}

VideoAnimationView& VideoAnimationView::OnButton(ui::Button& button) {
  Image& icon = *button.icon;
  // Only the image is switched off; its node stays, because the television hangs under it.
  icon.SetEnabled(false);
  // An icon 50 high gives 9, and the negative fill lets the television reach that far past the
  // icon's edges.
  const float grow = icon.GetNode().Height() * kButtonTelevisionGrowth;
  return ui::Box(icon.GetNode())
      .Group({.name = "Television", .at = ui::Fill(-grow)})
      .GetNode()
      .Add<VideoAnimationView>();
}

void VideoAnimationView::PlayAnimation(bool isActivity) {
  // _isLastActivity is false before any clip has run, so the first call has to get past the
  // equality test below; otherwise a first call with false would play nothing.
  if (std::exchange(_isFirstPlayAnimation, false)) {
    _isLastActivity = isActivity;
    return Play(isActivity ? AnimationType::IdlePlay : AnimationType::IdleNoise);
  }
  if (isActivity == _isLastActivity) return;
  _isLastActivity = isActivity;
  Play(isActivity ? AnimationType::NoiseToPlay : AnimationType::PlayToNoise);
}

void VideoAnimationView::Play(AnimationType type) {
  // Set before the rig is touched, so that the Completed handler already judges clips by the new
  // entry.
  _current = type;
  const Animation& animation = Of(type);
  skeletonGraphic->Clear();
  skeletonGraphic->SetSkin(animation.material);
  skeletonGraphic->Play(animation.key, animation.loop ? Rig::Repeat::Loop : Rig::Repeat::Once);
}

void VideoView::OnEnable() {
  _ticker = Timeline(this).InsertCallback(kUpdateSeconds, [this] { UpdateState(); }).SetLoops(kForever);
}

void VideoView::OnDisable() {
  _ticker.Kill();
  ClearAntennas();
}

void VideoView::UpdateState() {
  const bool isLoaded = economy::IsRewardedLoaded();
  // The test comes before the subtraction, so the offer waits one more tick after the countdown is
  // spent: a delay of 1.2 goes to 0.7, 0.2 and -0.3 in three ticks, and the fourth may show it.
  // From then on a video that is no longer loaded hides the offer by the same test.
  if (isLoaded != _isActivity && _currentTime <= 0) ShowAndHide(isLoaded, true);
  if (_currentTime > 0) _currentTime -= kUpdateSeconds;
}

void VideoView::ShowAndHide(bool show, bool animate) {
  _isActivity = show;
  if (_isActivity) {
    PlayAntenna();
  } else {
    // The timer has to stop with the offer: play_action is followed by idle_play, so a later
    // waggle would put the play screen back over the static.
    ClearAntennas();
  }
  if (animate && _isActivity) effectParticleSystem->Play();
  videoAnimationView->PlayAnimation(_isActivity);
  if (offerPanel) offerPanel->SetActive(_isActivity);
}

void VideoView::PlayAntenna() {
  // The former wait is dropped before a new one is drawn, so repeated calls do not pile up
  // waggles. The callback calls PlayAntenna again, which keeps them coming until ClearAntennas.
  _sequenceAntenna.Kill();
  _sequenceAntenna = tween::After(this, Random::Shared().Range(kAntennaMin, kAntennaMax), [this] {
    videoAnimationView->PlayAction();
    PlayAntenna();
  });
}

void VideoView::ClearAntennas() { _sequenceAntenna.Kill(); }

void VideoView::StartLevel() {
  // The largest float serves as an endless countdown, since taking 0.5 from it rounds back to the
  // same value. The offer stays hidden until PlayStrap sets a real delay.
  _currentTime = std::numeric_limits<float>::max();
  ShowAndHide(false, false);
}

void VideoView::PlayStrap(float delayShow) {
  if (delayShow < 0) {
    delayShow = static_cast<float>(frame::GameSettings::Instance().LocaleData.ActivityAdsData.IsActivityAds()
                                       ? remote::Config().MvRewardedHintDelay.Value()
                                       : remote::Config().MvRewardedHintDelayPremium.Value());
  }
  _currentTime = delayShow;
  // UpdateState changes nothing while the countdown runs, so an offer still on show has to be
  // hidden here.
  if (_isActivity) ShowAndHide(false, true);
}

void VideoView::VideoOnClick() {
  presentation::AudioManager::Play(presentation::SoundType::BSettingsOther);
  if (!_isActivity) {
    frame::Services().InfoHeader().Show(EnumName(economy::RewardedHelper::RewardedGameScreenHint()));
    return;
  }
  OnClickVideoEvent.Raise();
}

void HintTvButtonView::OnCreate() {
  BaseButtonView::OnCreate();
  ui::Box face(Face());
  videoView = &face.GetNode().Add<VideoView>();
  videoView->videoAnimationView =
      &face.Group({.name = "Television", .at = ui::Center(0, 4), .size = {58, 72}}).GetNode().Add<VideoAnimationView>();
  videoView->effectParticleSystem =
      &face.GetNode().AddChild<Particles>("Burst", {},
                                          ParticleSettings{.sprite = "ui/sparkle",
                                                           .duration = 0.6f,
                                                           .burst = 14,
                                                           .life = {0.35f, 0.7f},
                                                           .speed = {90, 190},
                                                           .drag = 3,
                                                           .spin = {-180, 180},
                                                           .size = {12, 24},
                                                           .colors = {ui::Sky.light, kWhite, ui::Cheese.light}});
  ui::Box pill =
      ui::Box(this).Pill({.name = "Offer", .sprite = "ui/pill_dark", .at = ui::Bottom(-14), .size = kOfferSize});
  videoView->offerPanel = &pill.GetNode();
  typeText = &pill.Label({.name = "Reward", .style = ui::Outlined(ui::Ink, 22), .at = ui::Fill({6, 2, 6, 0})});
  videoView->offerPanel->SetActive(false);
  GetNode().SetActive(false);
}

void HintTvButtonView::SetOffer(std::string_view text) { typeText->SetText(text); }

void HintTvButtonView::ReInit(frame::Town& town) {
  // The two level numbers are added before the comparison: 20 and 3 make 23, which passes a start
  // level of 23 but not one of 24.
  const bool isActive =
      town.MinGlobalLevel() + town.LocalCurrentLevel() >= remote::Config().MvRewardedHintStart.Value();
  SetActiveState(isActive);
  if (isActive) videoView->StartLevel();
}

void HintTvButtonView::OnClick() {
  BaseButtonView::OnClick();
  videoView->VideoOnClick();
}

}  // namespace morvane::mechanics
