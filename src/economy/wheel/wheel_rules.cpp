/*
 * Answers which spins are left today and works out one spin's angle, duration and reported coins.
 * The day's state is a step count in the preferences and two stored amounts, free spins and video
 * spins, read anew at every call. Only ActualizeAvailableAdsSpins changes an amount here, while
 * SpinAngle and SpinDuration depend on their arguments alone.
 */
#include "economy/wheel/wheel_rules.h"

#include <algorithm>
#include <cmath>

#include "economy/ads/ads_presenter.h"
#include "economy/gifts/gift.h"
#include "economy/wheel/daily_bonus_settings.h"
#include "economy/wheel/wheel_fortune_manager.h"
#include "frame/storage/counters.h"
#include "frame/storage/game_settings.h"
#include "frame/storage/prefs.h"

namespace morvane::economy::WheelRules {
namespace {

frame::LocaleData& Owned() { return frame::GameSettings::Instance().LocaleData; }
int Step() { return frame::Prefs::Instance().CurrentStepWheelFortune(); }

}  // namespace

int TotalSpinsPerDay() { return WheelFortuneManager::Settings()->DailyBonusParams.TotalSpinsPerDay; }

int AvailableSpins() {
  return std::min(Owned().AvailableFreeSpinsData.Amount() + Owned().AvailableAdsSpinsData.Amount(),
                  TotalSpinsPerDay() - Step());
}

bool IsAvailableSpin() {
  const int step = Step();
  // The first spin passes before the stored amounts are looked at, so it needs neither a free spin
  // nor a loaded video.
  if (step == 0) return true;
  if (step < 0 || step >= TotalSpinsPerDay()) return false;
  return (Owned().AvailableAdsSpinsData.Amount() > 0 && IsRewardedLoaded()) ||
         Owned().AvailableFreeSpinsData.Amount() > 0;
}

bool IsSpinsOver() { return Step() >= TotalSpinsPerDay(); }

bool IsVideoSpinsOver() {
  return Owned().AvailableFreeSpinsData.Amount() + Owned().AvailableAdsSpinsData.Amount() <= 0;
}

void ActualizeAvailableAdsSpins() {
  frame::AvailableAdsSpinsData& ads = Owned().AvailableAdsSpinsData;
  const int wanted =
      frame::AvailableAdsSpinsData::LeftToday(WheelFortuneManager::Settings()->DailyBonusParams.AdsSpinsPerDay);
  // Moves the amount by the difference, which is negative when more are held than the day still
  // allows.
  ads.AddAmount(wanted - ads.Amount());
}

}  // namespace morvane::economy::WheelRules

namespace morvane::economy::WheelRules {

float SpinAngle(int turns, float startAngle, int index, float jitter) {
  constexpr float kSectorDegrees = 36;
  // Two turns from 10 degrees to sector 3 with a jitter of 5 give 720 + 10 + (360 - 108) - 5 =
  // 977.
  return static_cast<float>(turns) * 360.f + startAngle + (360.f - static_cast<float>(index) * kSectorDegrees) - jitter;
}

float SpinDuration(float secondsPerSector, float angle) {
  constexpr float kStickCycle = 1.2f;
  const float seconds = secondsPerSector * angle / 36.f;
  // One cycle is added after truncating, so 2.7 seconds become 3.6, and a zero angle still takes
  // 1.2.
  return (std::trunc(seconds / kStickCycle) + 1) * kStickCycle;
}

int SpinReward(const Sector& sector, const Gift* gift) {
  // Added without wrapping round: a long ladder of dear prizes sums beyond an int.
  int reward = 0;
  for (const StepSector& step : sector.StepSectors) {
    reward = frame::AddWithoutOverflow(reward, Sector::GetPriceStepSector(step));
  }
  if (gift) reward = frame::AddWithoutOverflow(reward, gift->ToCoins(false));
  return reward;
}

}  // namespace morvane::economy::WheelRules
