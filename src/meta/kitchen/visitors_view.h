#pragma once

#include <array>
#include <string>
#include <vector>

#include "dialogs/tutorials/i_tutorial.h"
#include "engine/core/event.h"
#include "engine/core/geometry.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "meta/daily/daily_level_info.h"
#include "presentation/audio/sound_handle.h"
#include "presentation/audio/sound_type.h"

namespace morvane {
class Label;
class Rig;
}  // namespace morvane

namespace morvane::meta {

class VisitorView;

// The one speech bubble of the stage. It repeats the visitor's lines until it is stopped; the line depends on how
// much time the order has left. A tutorial may lift it, though it takes no taps.
class DialogVisitorView : public Component, public dialogs::ITutorial {
 public:
  static constexpr int64_t HourSeconds = 3600;
  static constexpr float MinShowSeconds = 1.5f;

  void ReInit(const DailyLevelInfo& info, VisitorView& visitor);
  // `progressState` -1 speaks of the time left, 1 is pleased and 0 is sad.
  void Play(bool isFirst, float atPosition, int progressState);
  // The greeting of the window that offers the order; the bubble stays.
  void PlayHello(float atPosition);
  Tween ShowLastDialog();
  void Stop(bool isHide);
  static float Duration(int count);

  // The key of the line, before the visitor's own ending.
  std::string_view GetKey(bool isFirst, int progressState) const;

  Node& GetRectTransform() override { return GetNode(); }

 private:
  void OnCreate() override;
  std::string GetLanguageText(std::string_view key) const;
  Tween ShowAndHideDialog(const std::string& text);

  Ref<Label> bodyText;
  DailyLevelInfo _dailyLevelInfo;
  Ref<VisitorView> _visitorView;
  Tween _sequence;
  Tween _fade;
};

// One visitor: a rig that walks in and out with a bobbing step and shows its mood.
class VisitorView : public Component {
 public:
  enum class AnimationType { Idle, Happy, Sad, HappyFinish };

  struct Animation {
    std::string name;
    bool loop = false;
  };

  // What makes one visitor this visitor, rather than another.
  struct Character {
    std::string rig;
    // The ending of its bubble's keys.
    std::string keyAddition;
    // Where the bubble stands, from the stage's middle.
    Vec2 anchoredPositionDialog;
    // What it says as a mood begins: sad, pleased, and delighted by a finished order.
    presentation::SoundType sad = presentation::SoundType::Ignore;
    presentation::SoundType happy = presentation::SoundType::Ignore;
    presentation::SoundType happyFinish = presentation::SoundType::Ignore;
  };

  // Where a visitor stands, from the stage's middle, unless its stage says otherwise.
  static constexpr float kStandX = -136;

  VisitorView(Character character, float standX) : _character(std::move(character)), _showX(standX) {}

  void ReInit(bool isShow, AnimationType animationType);
  void PlayRandomAnim(AnimationType animationType);
  // The mood's clips one after the other; a looping last one plays on.
  Tween PlayAnimSequence(AnimationType animationType);
  // With false the voice stops, and no mood speaks until it is switched on again.
  void SetStateSound(bool state);
  Tween Show();
  Tween Hide();
  float Duration(bool isToCenter) const;

  const std::string& KeyAddition() const { return _character.keyAddition; }
  Vec2 AnchoredPositionDialog() const { return _character.anchoredPositionDialog; }
  // Where the order's gift sets off from.
  Node& PointForStartGift() const;

  static const std::vector<Animation>& GetAnimationByType(AnimationType animationType);

 private:
  static constexpr float kHideForPreShowX = -720;
  static constexpr float kHideForLeaveX = 720;
  // Seconds of walking per unit.
  static constexpr float kDurationMove = 0.0027f;

  void OnCreate() override;
  void OnDisable() override;
  Tween Walk(Vec2 target, bool isToCenter);
  void ImitationStep();
  presentation::SoundType MoodSound(AnimationType animationType) const;

  Character _character;
  float _showX;
  Ref<Rig> rig;
  // Where the visitor's feet are, which walking leaves as it was.
  float _groundY = 0;
  Tween _imitationStepTween;
  presentation::SoundHandle _currentSound;
  bool _isSoundOn = true;
};

// The stage of the order panel, with the five visitors of whom one at a time is there. A tutorial may lift it; the
// visitor's tap is not the tutorial's.
class VisitorsView : public Component, public dialogs::ITutorial {
 public:
  // In a window a visitor peeps over the frame smaller than in the kitchen, as the chef does, so that on the shortest
  // screen its hat stays below the top bar while its shoulders show above the frame.
  static constexpr float kInWindowScale = 0.7f;

  // The visitors stand `sink` below the stage's bottom, behind whatever hides their legs, at `scale` of the size that
  // they were drawn at, `standX` from the stage's middle.
  explicit VisitorsView(float sink = 0, float scale = 1, float standX = VisitorView::kStandX)
      : _sink(sink), _scale(scale), _standX(standX) {}

  void ReInit(const DailyLevelInfo& info);
  void ReInit(const DailyLevelInfo& info, bool isShow, VisitorView::AnimationType animationType);

  VisitorView& CurrentVisitor() const;
  meta::DialogVisitorView& DialogVisitorView() const { return *dialogVisitorView; }
  Tween Show() { return CurrentVisitor().Show(); }
  Tween Hide() { return CurrentVisitor().Hide(); }

  Node& GetRectTransform() override { return GetNode(); }
  // Lifted, the stage hides what the counter hid: the visitor stands up to the waist behind it.
  void SetOverrideSortCanvas(bool isOverride) override;

 private:
  void OnCreate() override;

  std::array<VisitorView*, DailyLevelInfo::kCountVisitors> visitorViews{};
  Ref<meta::DialogVisitorView> dialogVisitorView;
  float _sink;
  float _scale;
  float _standX;
  DailyLevelInfo _dailyLevelInfo;
};

}  // namespace morvane::meta
