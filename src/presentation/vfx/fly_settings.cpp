/*
 * Decides how prize icons fly to their target: how many there are, where they start and land, how
 * large they begin and along which curve they move. The base setting gives the common answers, and
 * the others replace those that differ for their occasion. Positions are in canvas units, while
 * the ranges for scattered starts are in world units and are scaled when used. Movement is not run
 * directly but inserted into the caller's timeline at a given time.
 */
#include "presentation/vfx/fly_settings.h"

#include "engine/tween/tweens.h"
#include "engine/util/random.h"
#include "presentation/audio/audio_manager.h"
#include "presentation/vfx/i_currency_view.h"
#include "presentation/vfx/prize_vfx.h"

namespace morvane::presentation {
namespace {

// The rules speak of world units; the scene of canvas units.
constexpr float kWorldUnit = 100;

// In canvas units this is up to 120 to either side and 75 up or down.
constexpr StartRange kUnderDialogRange{-1.2f, 1.2f, -0.75f, 0.75f};
constexpr StartRange kAroundRevealRange{-0.75f, 0.75f, -0.75f, 0.75f};
constexpr StartRange kPiggyBankRange{-0.5f, 0.5f, -0.5f, 0.5f};

float Draw(float from, float to) { return Random::Shared().Range(from, to); }

// Moves the icon from where it is through the rest of `points`.
Tween PathThrough(PrizeVfx& prizeVfx, std::span<const Vec2> points, float seconds, Ease ease) {
  // A Catmull-Rom curve passes through its points, so the icon really reaches each one instead of
  // being merely drawn towards it.
  return tween::Path(prizeVfx, {points.begin(), points.end()}, seconds, tween::PathType::CatmullRom).SetEase(ease);
}

}  // namespace

Vec2 BaseFlySetting::GetFinishPosition(Vec2 centerPosition, std::pair<float, float> leftRightBorder,
                                       bool isOneCoin) const {
  if (isOneCoin) return centerPosition;
  // The borders are absolute x positions, not offsets from the centre. Several icons spread along
  // the target's width at one height, while a single icon hits the middle.
  return {Draw(leftRightBorder.first, leftRightBorder.second), centerPosition.y};
}

Vec2 BaseFlySetting::GetStartLocalScale(bool /*isOneCoin*/) const { return Vec2(0); }

int BaseFlySetting::AmountCheckMax(int amount) const { return std::min(amount, MaxAmount()); }

bool BaseFlySetting::IsSemicircleLeft(const ICurrencyView* /*currencyView*/) const { return Draw(0, 1) < 0.5f; }

void BaseFlySetting::DoMove(Timeline& sequence, float atPosition, PrizeVfx& prizeVfx,
                            const std::vector<Vec2>& positions, float durationAllAnimation,
                            float /*durationBaseAnimation*/, bool /*isRebound*/) const {
  // The first position is where the icon already stands, so the path begins with the second. The
  // list must not be empty, as `subspan(1)` needs at least one element.
  sequence.Insert(atPosition,
                  PathThrough(prizeVfx, std::span(positions).subspan(1), durationAllAnimation, Ease::OutQuad));
}

float BaseFlySetting::CoefficientDeviation() const {
  return Draw(coefficientDeviation.first, coefficientDeviation.second);
}

Vec2 UnderDialogFlySetting::GetStartPositionRandom(Vec2 centre, StartRange range) {
  // A draw of 0.5 and -0.2 moves the start 50 canvas units in x and -20 in y.
  return centre + Vec2(Draw(range.xFrom, range.xTo), Draw(range.yFrom, range.yTo)) * kWorldUnit;
}

Vec2 UnderDialogFlySetting::GetStartPosition(Vec2 centerPosition, bool /*isOneCoin*/) const {
  return GetStartPositionRandom(centerPosition, kUnderDialogRange);
}

int UnderDialogFlySetting::AmountCheckMax(int amount) const {
  // The few more stop at as many again, or a huge amount would make an icon for every step.
  return std::min(amount, MaxAmount()) + std::min(amount / AddStepCoin, MaxAmount()) + 1;
}

Vec2 HintTvFlySetting::GetStartPosition(Vec2 centerPosition, bool /*isOneCoin*/) const { return centerPosition; }

// The division rounds down, so the added 1 gives an amount below one step its single icon. Exactly
// two steps give 3, unless the maximum is lower.
int HintTvFlySetting::AmountCheckMax(int amount) const { return std::min(amount / AddStepCoin + 1, MaxAmount()); }

bool HintTvFlySetting::IsSemicircleLeft(const ICurrencyView* /*currencyView*/) const { return true; }

Vec2 MechanicFlySetting::GetStartPosition(Vec2 centerPosition, bool /*isOneCoin*/) const { return centerPosition; }

int MechanicFlySetting::AmountCheckMax(int /*amount*/) const { return 1; }

Vec2 RewardGettingFlySetting::GetStartPosition(Vec2 centerPosition, bool isOneCoin) const {
  // A single prize leaves from the very spot where it was revealed; several are scattered up to 75
  // canvas units from it on both axes.
  return isOneCoin ? centerPosition : UnderDialogFlySetting::GetStartPositionRandom(centerPosition, kAroundRevealRange);
}

// A lone icon is visible from the start, slightly enlarged, whereas several begin at zero size.
Vec2 RewardGettingFlySetting::GetStartLocalScale(bool isOneCoin) const { return Vec2(isOneCoin ? 1.1f : 0); }

Vec2 PiggyBankFlySetting::GetStartPosition(Vec2 centerPosition, bool /*isOneCoin*/) const {
  return UnderDialogFlySetting::GetStartPositionRandom(centerPosition, kPiggyBankRange);
}

bool PiggyBankFlySetting::IsSemicircleLeft(const ICurrencyView* currencyView) const {
  // A view that rebounds fixes the side to the left. Without a view, or without a rebound, the
  // side stays random.
  return (currencyView && currencyView->IsRebound()) || BaseFlySetting::IsSemicircleLeft(currencyView);
}

void PiggyBankFlySetting::DoMove(Timeline& sequence, float atPosition, PrizeVfx& prizeVfx,
                                 const std::vector<Vec2>& positions, float durationAllAnimation,
                                 float durationBaseAnimation, bool isRebound) const {
  // The bounce uses five points: the start, two for the way in and two for the hop. With fewer,
  // the plain path is flown.
  if (!isRebound || positions.size() < 5) {
    return BaseFlySetting::DoMove(sequence, atPosition, prizeVfx, positions, durationAllAnimation,
                                  durationBaseAnimation, isRebound);
  }
  // Down into the slot, and then a hop off the piggy's back while the coin shrinks away.
  const std::span points(positions);
  const float bounceAt = atPosition + durationBaseAnimation;
  // The hop gets what remains of the whole duration. Starting at 0.2 with 0.9 in all and 0.5 for
  // the base, the coin lands at 0.7 and hops for 0.4, so the whole must be longer than the base.
  const float bounceSeconds = durationAllAnimation - durationBaseAnimation;
  sequence.Insert(atPosition, PathThrough(prizeVfx, points.subspan(1, 2), durationBaseAnimation, Ease::OutQuad));
  // The icon may be gone or hidden by the time the timeline gets here, so it is held by a
  // reference that can be tested, and the sound is skipped in that case.
  sequence.InsertCallback(bounceAt, [icon = Ref<PrizeVfx>(prizeVfx)] {
    if (icon && icon->GetNode().IsActiveInTree()) AudioManager::Play(SoundType::SfxCoinsMoneyBoxBounce);
  });
  sequence.Insert(bounceAt, PathThrough(prizeVfx, points.subspan(3, 2), bounceSeconds, Ease::OutQuad));
  // Runs alongside the hop. The ease starts slowly, so the coin keeps most of its size early in
  // the hop and vanishes at its end.
  sequence.Insert(bounceAt, tween::Scale(prizeVfx, 0, bounceSeconds).SetEase(Ease::InQuad));
}

Vec2 SkillPointsFlySetting::GetStartPosition(Vec2 centerPosition, bool /*isOneCoin*/) const { return centerPosition; }

Vec2 SkillPointsFlySetting::GetFinishPosition(Vec2 centerPosition, std::pair<float, float> /*leftRightBorder*/,
                                              bool /*isOneCoin*/) const {
  // The borders are ignored, so the icon lands on the exact centre.
  return centerPosition;
}

int SkillPointsFlySetting::AmountCheckMax(int /*amount*/) const { return 1; }

Vec2 SkillPointsFinalDialogFlySetting::GetStartPosition(Vec2 centerPosition, bool /*isOneCoin*/) const {
  return centerPosition;
}

Vec2 SkillPointsFinalDialogFlySetting::GetFinishPosition(Vec2 centerPosition,
                                                         std::pair<float, float> /*leftRightBorder*/,
                                                         bool /*isOneCoin*/) const {
  return centerPosition;
}

// Up to four icons, one per point. An amount of 0 gives none, as there is no lower limit here.
int SkillPointsFinalDialogFlySetting::AmountCheckMax(int amount) const { return std::min(amount, 4); }

Vec2 GiftFlySetting::GetStartPosition(Vec2 centerPosition, bool isOneCoin) const {
  return isOneCoin ? centerPosition : UnderDialogFlySetting::GetStartPositionRandom(centerPosition, kAroundRevealRange);
}

// Counts like the hint setting, but with the step for elements in place of the one for coins.
int GiftFlySetting::AmountCheckMax(int amount) const { return std::min(MaxAmount(), amount / AddStepElement + 1); }

Vec2 AddStarFlySettings::GetStartPosition(Vec2 centerPosition, bool /*isOneCoin*/) const { return centerPosition; }

void AddStarFlySettings::DoMove(Timeline& sequence, float atPosition, PrizeVfx& prizeVfx,
                                const std::vector<Vec2>& positions, float durationAllAnimation,
                                float /*durationBaseAnimation*/, bool /*isRebound*/) const {
  sequence.Insert(atPosition,
                  PathThrough(prizeVfx, std::span(positions).subspan(1), durationAllAnimation, Ease::InCubic));
}

FlySettingsMap MakeFlySettings() {
  // The map is the sole owner of the settings, so it has to outlive any use of them. A new type
  // needs its own line here to be found.
  FlySettingsMap settings;
  settings[FlySettingType::Dialog] = std::make_unique<UnderDialogFlySetting>();
  settings[FlySettingType::HintTv] = std::make_unique<HintTvFlySetting>();
  settings[FlySettingType::Mechanic] = std::make_unique<MechanicFlySetting>();
  settings[FlySettingType::RewardGetting] = std::make_unique<RewardGettingFlySetting>();
  settings[FlySettingType::PiggyBank] = std::make_unique<PiggyBankFlySetting>();
  settings[FlySettingType::SkillPoints] = std::make_unique<SkillPointsFlySetting>();
  settings[FlySettingType::SkillPointsFinalDialog] = std::make_unique<SkillPointsFinalDialogFlySetting>();
  settings[FlySettingType::RateLevel] = std::make_unique<RateLevelFlySetting>();
  settings[FlySettingType::Gift] = std::make_unique<GiftFlySetting>();
  settings[FlySettingType::Banner] = std::make_unique<BannerFlySettings>();
  settings[FlySettingType::AddStar] = std::make_unique<AddStarFlySettings>();
  return settings;
}

}  // namespace morvane::presentation
