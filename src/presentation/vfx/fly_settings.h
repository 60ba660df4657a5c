#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/text/text_style.h"

namespace morvane {
class Node;
class Timeline;
}  // namespace morvane

namespace morvane::presentation {

class ICurrencyView;
class PrizeVfx;

// The chef's hat that counts skill points.
inline constexpr const char* kSkillPointSprite = "ranks/skill_point";

// How the icons of one kind of fly behave: how many of them, where each starts and lands, their sizes, the speed and
// spacing of the flight, the side of its curve, and when the counter starts counting. Every value is fixed in the
// program. Positions are in world space; distances in the rules are counted in world units of 100 canvas units.
class BaseFlySetting {
 public:
  // The context of a fly.
  enum class FlySettingType {
    Dialog = 0,
    HintTv = 1,
    Mechanic = 2,
    RewardGetting = 3,
    PiggyBank = 4,
    SkillPoints = 5,
    SkillPointsFinalDialog = 6,
    RateLevel = 7,
    Gift = 8,
    Banner = 9,
    AddStar = 10,
  };
  static constexpr int kTypeCount = 11;

  virtual ~BaseFlySetting() = default;

  // Most icons a fly may show.
  virtual int MaxAmount() const { return 10; }
  // Seconds of flight per world unit of distance.
  virtual float DurationStep() const { return 0.15f; }
  // Seconds between the starts of two icons.
  virtual float Interval() const { return 0.05f; }
  // How the sorting order changes after each icon: below zero, later icons go under earlier ones.
  virtual int IncrementSortingOrder() const { return -1; }
  virtual int CustomStartSortingOrderIncrease() const { return 0; }
  // Moves the start of the counting by this many seconds.
  virtual float DifferenceStartChangeText() const { return 0; }
  // Of the amount on a revealed reward.
  virtual Align TextAlignmentOptions() const { return Align::Center; }
  // Weight of the bounce in the flight's time, and the depth of its curve.
  virtual float TimeScaleRebound() const { return 1; }
  virtual float CoefficientDeviationReboundValue() const { return 1; }

  // Where an icon starts, given the point the prize was won at.
  virtual Vec2 GetStartPosition(Vec2 centerPosition, bool isOneCoin) const = 0;
  // One icon lands on the counter's middle; several spread over its width.
  virtual Vec2 GetFinishPosition(Vec2 centerPosition, std::pair<float, float> leftRightBorder, bool isOneCoin) const;
  virtual Vec2 GetStartLocalScale(bool isOneCoin) const;
  // How many icons fly for an amount.
  virtual int AmountCheckMax(int amount) const;
  virtual bool IsSemicircleLeft(const ICurrencyView* currencyView) const;
  // The size an icon pops up to.
  virtual Vec2 GetScalePriseVfx() const { return Vec2(1); }
  // Puts the icon's movement along `positions` into the sequence.
  virtual void DoMove(Timeline& sequence, float atPosition, PrizeVfx& prizeVfx, const std::vector<Vec2>& positions,
                      float durationAllAnimation, float durationBaseAnimation, bool isRebound) const;
  // The sizes of a revealed reward and of its amount.
  virtual Vec2 RewardGettingScale() const { return Vec2(1); }
  virtual Vec2 AmountScaleInRewardElement() const { return Vec2(1); }
  // A fly that carries something other than its kind's prize names the icon it shows; null keeps the kind's own.
  virtual const char* IconSprite() const { return nullptr; }

  // The depth of the curve, as a share of the flight's length.
  float CoefficientDeviation() const;

 protected:
  std::pair<float, float> coefficientDeviation{0.1f, 0.2f};
};

using FlySettingType = BaseFlySetting::FlySettingType;

// One setting for each context, made once.
using FlySettingsMap = std::map<FlySettingType, std::unique_ptr<BaseFlySetting>>;
FlySettingsMap MakeFlySettings();

// A start at random around the point of the win: x shifted by a draw in [xFrom, xTo] world units, y in [yFrom, yTo].
struct StartRange {
  float xFrom, xTo, yFrom, yTo;
};

// Coins won in a window: each icon starts somewhere around the point, and big amounts fly a few more, one for each
// AddStepCoin coins and at most as many again as the most.
class UnderDialogFlySetting : public BaseFlySetting {
 public:
  static constexpr int AddStepCoin = 2000;
  static Vec2 GetStartPositionRandom(Vec2 centre, StartRange range);

  Vec2 GetStartPosition(Vec2 centerPosition, bool isOneCoin) const override;
  int AmountCheckMax(int amount) const override;
};

// The coins of the video hint, one more icon for every 20.
class HintTvFlySetting : public BaseFlySetting {
 public:
  static constexpr int AddStepCoin = 20;
  Vec2 GetStartPosition(Vec2 centerPosition, bool isOneCoin) const override;
  int AmountCheckMax(int amount) const override;
  bool IsSemicircleLeft(const ICurrencyView* currencyView) const override;
};

// A coin taken from the board: one icon, from the cell.
class MechanicFlySetting : public BaseFlySetting {
 public:
  Vec2 GetStartPosition(Vec2 centerPosition, bool isOneCoin) const override;
  int AmountCheckMax(int amount) const override;
};

// A revealed reward: a single icon takes the place of the big one, several pop up around it.
class RewardGettingFlySetting : public BaseFlySetting {
 public:
  Vec2 GetStartPosition(Vec2 centerPosition, bool isOneCoin) const override;
  Vec2 GetStartLocalScale(bool isOneCoin) const override;
};

// Coins dropping into the piggy bank, which bounce off it.
class PiggyBankFlySetting : public BaseFlySetting {
 public:
  int MaxAmount() const override { return 5; }
  float DurationStep() const override { return 0.24f; }
  float Interval() const override { return 0.2f; }
  float TimeScaleRebound() const override { return 2; }
  float CoefficientDeviationReboundValue() const override { return -0.5f; }
  Vec2 GetScalePriseVfx() const override { return Vec2(0.5f); }
  Vec2 GetStartPosition(Vec2 centerPosition, bool isOneCoin) const override;
  bool IsSemicircleLeft(const ICurrencyView* currencyView) const override;
  void DoMove(Timeline& sequence, float atPosition, PrizeVfx& prizeVfx, const std::vector<Vec2>& positions,
              float durationAllAnimation, float durationBaseAnimation, bool isRebound) const override;
};

// The skill points of a level, as one small icon.
class SkillPointsFlySetting : public BaseFlySetting {
 public:
  Align TextAlignmentOptions() const override { return Align::Left; }
  Vec2 GetStartPosition(Vec2 centerPosition, bool isOneCoin) const override;
  Vec2 GetFinishPosition(Vec2 centerPosition, std::pair<float, float> leftRightBorder, bool isOneCoin) const override;
  Vec2 GetStartLocalScale(bool /*isOneCoin*/) const override { return Vec2(0.6f); }
  int AmountCheckMax(int amount) const override;
  Vec2 GetScalePriseVfx() const override { return Vec2(0.6f); }
  Vec2 RewardGettingScale() const override { return Vec2(0.5f); }
  Vec2 AmountScaleInRewardElement() const override { return Vec2(1.5f); }
  // Skill points ride on the hints' kind of fly, but look like the chef's hats that count them.
  const char* IconSprite() const override { return kSkillPointSprite; }
};

// Skill points in the level-complete window: up to four, slowly, each over the one before.
class SkillPointsFinalDialogFlySetting : public BaseFlySetting {
 public:
  float DurationStep() const override { return 0.19f; }
  float Interval() const override { return 0.3f; }
  int IncrementSortingOrder() const override { return 1; }
  float DifferenceStartChangeText() const override { return -0.4f; }
  Vec2 GetStartPosition(Vec2 centerPosition, bool isOneCoin) const override;
  Vec2 GetFinishPosition(Vec2 centerPosition, std::pair<float, float> leftRightBorder, bool isOneCoin) const override;
  int AmountCheckMax(int amount) const override;
  bool IsSemicircleLeft(const ICurrencyView* /*currencyView*/) const override { return false; }
  Vec2 GetScalePriseVfx() const override { return Vec2(0.4f); }
  const char* IconSprite() const override { return kSkillPointSprite; }
};

// The reward for rating a level.
class RateLevelFlySetting : public RewardGettingFlySetting {
 public:
  Vec2 RewardGettingScale() const override { return Vec2(0.75f); }
};

// What comes out of a gift box.
class GiftFlySetting : public BaseFlySetting {
 public:
  static constexpr int AddStepElement = 5;
  int MaxAmount() const override { return 5; }
  float DurationStep() const override { return 0.17f; }
  Vec2 GetStartPosition(Vec2 centerPosition, bool isOneCoin) const override;
  Vec2 GetStartLocalScale(bool /*isOneCoin*/) const override { return Vec2(0.8f); }
  int AmountCheckMax(int amount) const override;
};

// What comes out of a bought box, above everything else.
class BannerFlySettings : public GiftFlySetting {
 public:
  int MaxAmount() const override { return 6; }
  int CustomStartSortingOrderIncrease() const override { return 100; }
};

// The star added to a daily order.
class AddStarFlySettings : public BaseFlySetting {
 public:
  float DurationStep() const override { return 0.35f; }
  Vec2 GetStartPosition(Vec2 centerPosition, bool isOneCoin) const override;
  Vec2 GetStartLocalScale(bool /*isOneCoin*/) const override { return Vec2(0.9f); }
  Vec2 GetScalePriseVfx() const override { return Vec2(0.9f); }
  void DoMove(Timeline& sequence, float atPosition, PrizeVfx& prizeVfx, const std::vector<Vec2>& positions,
              float durationAllAnimation, float durationBaseAnimation, bool isRebound) const override;
};

}  // namespace morvane::presentation
