#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "engine/rig/rig.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "engine/util/date_time.h"

namespace morvane {
class Label;
}

namespace morvane::frame {
class Timer;
class TimerTextView;
}  // namespace morvane::frame

namespace morvane::ui {
class Bar;
}

namespace morvane::economy {

enum class PiggyType;
class PiggyBankProgressElement;

// The piggy that every place of the piggy bank shows, on a rig of its own. A state that plays once goes on to the
// one that follows it by itself.
class PiggyBankSkeletonView : public Component {
 public:
  enum class PiggyBankType { EmptyCoinsAdd, FullIdle, FullOverload, IdleEmpty, IdleToIdle, FullOpening, FullToEmpty };
  enum class SkinType { Pink, Bronze, Silver, Gold, Crystal };

  explicit PiggyBankSkeletonView(Rig& rig) : _rig(&rig) {}

  void PlayAnimation(PiggyBankType type);
  // Basic shows as Pink and Brilliant as Crystal.
  void ChangeSkin(PiggyType piggyType);
  static SkinType SkinOf(PiggyType piggyType);
  static std::string_view SkinName(SkinType skin);

  Node& RectTransform() const { return GetNode(); }
  morvane::Rig& Rig() const { return *_rig; }

 private:
  Ref<morvane::Rig> _rig;
};

// A full piggy bank's countdown, written into a text. Its window, its panel in the level-complete window and its item
// in the store count down under one shared timer; each stops only its own part, so one that goes leaves the others
// running.
class PiggyBankCountdown {
 public:
  void Play(Owner owner, frame::TimerTextView& text, DateTime end);
  void Stop();

 private:
  std::optional<Owner> _owner;
  Ref<frame::Timer> _timer;
};

// Three fills for 0 coins, for 1 coin and for the capacity; between the last two they grow evenly.
using ProgressPoints = std::array<float, 3>;

// The bar of coins in a piggy bank, with the mark where it opens and the capacity at its end.
class PiggyBankProgressView : public Component {
 public:
  static float GetValue(int value, int maxValue, const ProgressPoints& points);

  void ReInit(int openCoins, int maxCoins);
  void UpdateProgressText(int coins, int maxCoins);
  Tween ActualizationProgressAnimation(int amountFinish, int maxCoins, float duration);
  // From the capacity before an expansion to the step's: the fill, the open mark and the count at the end.
  Tween IncreaseCapacityAnimation(const PiggyBankProgressElement& step, int coinsStart);
  // The open mark's x for a threshold, along the bar.
  float GetAnchoredXPosition(int openCoins, int maxCoins) const;

  // Set by the layout.
  Ref<ui::Bar> progressImage;
  Ref<Node> openMark;
  Ref<Label> openText;
  Ref<Label> maxText;
  Ref<Node> lightCanvasGroup;
  ProgressPoints minOneMinTwoMaxProgress{0.05f, 0.1f, 1.f};
  ProgressPoints minOneMinTwoMaxXPosition{};

 private:
  void OnDestroy() override { _light.Kill(); }

  Tween _light;
};

}  // namespace morvane::economy
