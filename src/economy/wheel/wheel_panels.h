#pragma once

#include "engine/core/action.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/task/task.h"
#include "engine/tween/tween.h"

namespace morvane {
class Label;
class Rig;
}  // namespace morvane

namespace morvane::ui {
class Button;
}

namespace morvane::economy {

class MvDailyBonusSettings;

// The spin button, in its two looks: ready, with a video mark when the spin needs one, and off. It checks twice a
// second whether a spin can be had, unless paused while a spin is on its way.
class SpinsView : public Component {
 public:
  static bool IsAvailableSpin();
  static Tween ShowAnimation(float startTime, NodeArg part);
  static Tween HideAnimation(float startTime, NodeArg part);

  void ReInit();
  void ChangeState(bool isActivity, bool isAnimation);
  bool Pause = false;

  Ref<ui::Button> button;
  Ref<Node> adsMark;

 private:
  void OnCreate() override;
  void OnEnable() override;
  Task<> CheckAvailability();

  bool _isActivity = false;
  TaskHandle _routine;
  // The label's place without the video mark; with it, the label keeps to the mark's right.
  Placement _labelPlacement;
};

// The pulsing "tap to skip" under the wheel while it turns.
class SkipView : public Component {
 public:
  void ReInit();
  void Show();
  void Play();
  void Hide();

  // The pulse, in the engine's terms, which tests read.
  static constexpr float kPulseAmount = 0.1f;
  static constexpr float kPulseSeconds = 10;
  static constexpr int kPulseVibrato = 1;
  static constexpr float kPulseElasticity = 0.15f;

 private:
  void OnCreate() override;

  Ref<Label> _text;
  Tween _sequence;
  Tween _fade;
};

// "Jackpot" and today's amount under the ribbon. On the first opening of a new day of the series the amount rises
// from yesterday's to today's.
class TitleView : public Component {
 public:
  void ReInit(const MvDailyBonusSettings& settings);
  void ChangeStateAnimation(const MvDailyBonusSettings& settings);
  void CloseFinish();
  // The day of the series as the reports count it, taken at ReInit.
  int Day() const { return _day; }
  Label& Text() const { return *_text; }

 private:
  void OnCreate() override;
  void ShowAmount(int amount);

  Ref<Label> _text;
  Ref<Node> _shine;
  Tween _rise;
  int _day = 1;
};

// The coins burst over the wheel when the jackpot is won.
class JackpotGettingView : public Component {
 public:
  void ReInit();
  // `hide` runs as the lettering fades, while the coins are yet to fly.
  void PlayAnimation(float startTime, Action hide);

 private:
  void OnCreate() override;

  Ref<Rig> _jackpotSkeleton;
  Ref<Label> _lettering;
  Tween _sequence;
};

}  // namespace morvane::economy
