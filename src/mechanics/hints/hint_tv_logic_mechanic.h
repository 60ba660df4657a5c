#pragma once

#include <string>
#include <string_view>

#include "engine/core/geometry.h"
#include "puzzle/mechanics/base_mechanic.h"

namespace morvane::mechanics {

class HintTvButtonView;

// What the video hint gives, read from its remote text.
struct TvReward {
  enum class Kind { Hints, Lightning, Coins };

  static TvReward Parse(std::string_view text, int hintCost, int lightningCost);

  Kind kind = Kind::Hints;
  // Letter hints, or coins.
  int amount = 1;
  // What it is worth in coins, for the advertising service.
  int amountCoins = 0;
  // The offer's label: an inline sprite with a count or sign around it.
  std::string label;
};

// The video hint: after a rewarded video it grants the reward that was on offer when the player tapped.
class HintTvLogicMechanic : public puzzle::BaseMechanic {
 public:
  explicit HintTvLogicMechanic(HintTvButtonView& button) : _button(button) {}

  void OpenLevel(frame::Town& town) override;

  // The offer was tapped while a video was ready.
  void Use();
  // The video has ended.
  void OnVideoEnd(bool isRewarded);

  const TvReward& Offer() const { return _offer; }
  HintTvButtonView& HintTvButton() const { return _button; }

 private:
  Task<> AwakeCall(frame::BreakerHelper& breaker) override;
  void UpdateOffer();
  void Grant(const std::string& text);

  // Where the rewards fly from, in world space.
  Vec2 VideoButton() const;

  HintTvButtonView& _button;
  TvReward _offer;
  std::string _pending;
};

}  // namespace morvane::mechanics
