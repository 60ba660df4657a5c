/*
 * An amount or a sound switch is written to Storage before its event is raised, so a subscriber
 * that reads back gets the new value. The ads counter works out its default from a callback and
 * the wheel's step in Prefs.
 */
#include "frame/storage/counters.h"

#include "frame/storage/prefs.h"

namespace morvane::frame {
namespace {

std::string DeepLinkKey(std::string_view guid) { return fmt::format("UsedDeepLinkData:{}", guid); }

std::function<int()>& SpinsPerDay() {
  static std::function<int()> spinsPerDay;
  return spinsPerDay;
}

}  // namespace

// The sum is made in 64 bits because int overflow is undefined: 2147483647 + 1 stays 2147483647.
int AddWithoutOverflow(int amount, int change) {
  return static_cast<int>(std::clamp<int64_t>(int64_t{amount} + change, INT32_MIN, INT32_MAX));
}

void AmountData::SetAmount(int amount) {
  Storage::SetInt(_key, amount);
  ChangeAmountEvent.Raise();
}

// Steps 0 and 1 both leave the full allowance. With 3 spins a day, step 3 leaves 1, and step 4 or
// later leaves 0.
int AvailableAdsSpinsData::LeftToday(int spinsPerDay) {
  return std::max(0, spinsPerDay - (std::max(1, Prefs::Instance().CurrentStepWheelFortune()) - 1));
}

void AvailableAdsSpinsData::SetSpinsPerDay(std::function<int()> spinsPerDay) { SpinsPerDay() = std::move(spinsPerDay); }

int AvailableAdsSpinsData::DefaultAmount() const { return LeftToday(SpinsPerDay() ? SpinsPerDay()() : 0); }

void SoundData::SetValue(bool on) {
  Storage::SetBool(_key, on);
  ChangeStateEvent.Raise(on);
}

bool UsedDeepLinkData::AlreadyUsedDeepLink(std::string_view guid) const { return Storage::HasKey(DeepLinkKey(guid)); }
void UsedDeepLinkData::UseDeepLink(std::string_view guid) { Storage::SetBool(DeepLinkKey(guid), true); }

std::string DailyLevelProgressData::Key() {
  return "key_daily_level_progres" + Prefs::Instance().CurrentLanguageToString();
}

}  // namespace morvane::frame
