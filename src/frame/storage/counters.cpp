#include "frame/storage/counters.h"

#include "economy/wheel/daily_bonus_settings.h"
#include "frame/storage/prefs.h"
#include "remote/config/remote_configs_manager.h"

namespace morvane::frame {
namespace {

std::string DeepLinkKey(std::string_view guid) { return fmt::format("UsedDeepLinkData:{}", guid); }

}  // namespace

int AddWithoutOverflow(int amount, int change) {
  return static_cast<int>(std::clamp<int64_t>(int64_t{amount} + change, INT32_MIN, INT32_MAX));
}

void AmountData::SetAmount(int amount) {
  Storage::SetInt(_key, amount);
  ChangeAmountEvent.Raise();
}

int AvailableAdsSpinsData::LeftToday(int spinsPerDay) {
  return std::max(0, spinsPerDay - (std::max(1, Prefs::Instance().CurrentStepWheelFortune()) - 1));
}

int AvailableAdsSpinsData::DefaultAmount() const {
  return LeftToday(remote::Config().MvDailyBonusSettings.Data()->DailyBonusParams.AdsSpinsPerDay);
}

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
