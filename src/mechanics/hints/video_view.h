#pragma once

#include <array>
#include <limits>
#include <string_view>

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "puzzle/controls/base_button_view.h"

namespace morvane {
class Label;
class Particles;
class Rig;
}  // namespace morvane

namespace morvane::ui {
class Button;
}

namespace morvane::mechanics {

// The little television of the video offers: static while no video can be watched, a play button on a blue screen
// while one can. Other watch-a-video buttons show their availability with it too.
class VideoAnimationView : public Component {
 public:
  enum class AnimationType { IdleNoise = 0, NoiseToPlay = 1, IdlePlay = 2, PlayToNoise = 3, PlayAction = 4 };

  // Sets a television in place of a watch-a-video button's icon; it sinks and greys with the button.
  static VideoAnimationView& OnButton(ui::Button& button);

  // The first call shows the state at once; later ones play the change, and nothing when the state is the same.
  void PlayAnimation(bool isActivity);
  // The antennas wag, and the set goes back to its idle play.
  void PlayAction() { Play(AnimationType::PlayAction); }

  AnimationType Current() const { return _current; }

 private:
  void OnCreate() override;
  void Play(AnimationType type);

  Ref<Rig> skeletonGraphic;
  AnimationType _current = AnimationType::IdleNoise;
  bool _isLastActivity = false;
  bool _isFirstPlayAnimation = true;
};

// The offer of the video hint. At a level's start it hides; once the countdown given by PlayStrap has run out it
// follows whether a rewarded video can be shown, looked at twice a second.
class VideoView : public Component {
 public:
  static constexpr float kUpdateSeconds = 0.5f;

  void StartLevel();
  // A negative delay is the remote one, which is longer for players without advertisements.
  void PlayStrap(float delayShow);
  // A tap: the video when it is on offer, or a banner that says why there is none.
  void VideoOnClick();
  // Stops the antennas.
  void ClearAntennas();

  // Shows or hides the offer by whether a video can be watched, once the countdown has run out.
  void UpdateState();

  bool IsActivity() const { return _isActivity; }
  float CurrentTime() const { return _currentTime; }

  // The offer was tapped while shown.
  Event<> OnClickVideoEvent;

  Ref<Particles> effectParticleSystem;
  Ref<VideoAnimationView> videoAnimationView;
  // What the video gives, shown with the offer.
  Ref<Node> offerPanel;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void ShowAndHide(bool show, bool animate);
  void PlayAntenna();

  float _currentTime = std::numeric_limits<float>::max();
  bool _isActivity = false;
  Tween _ticker;
  Tween _sequenceAntenna;
};

// The round button that carries the television, from its start level on.
class HintTvButtonView : public puzzle::BaseButtonView {
 public:
  void ReInit(frame::Town& town) override;
  void OnClick() override;

  // The reward on offer, in rich text.
  void SetOffer(std::string_view text);

  Ref<VideoView> videoView;

 private:
  void OnCreate() override;

  Ref<Label> typeText;
};

}  // namespace morvane::mechanics
