#include "economy/wheel/daily_bonus_settings.h"

#include <algorithm>
#include <cmath>

#include "economy/boxes/purchases_manager.h"
#include "economy/gifts/gift.h"
#include "engine/util/enums.h"
#include "engine/util/strings.h"
#include "frame/storage/game_settings.h"
#include "frame/storage/prefs.h"
#include "remote/config/remote_configs_manager.h"
#include "remote/documents/retention_documents.h"

namespace morvane::economy {

const remote::FeatureDocument<MvDailyBonusSettings> kDailyBonusSettings("MvDailyBonusSettings");

namespace {

using frame::Prefs;

constexpr int kSectorTypeCount = static_cast<int>(SectorType::Train) + 1;
// A train run is priced below a letter hint.
constexpr float kTrainShareOfHint = 0.4f;

std::vector<StepSector> ParseSteps(const Json& values) {
  std::vector<StepSector> steps;
  for (const Json& value : values) {
    const std::optional<SectorType> type = MvDailyBonusSettings::ParseSectorType(value["type"]);
    if (!type) continue;
    const int minutes = value["unlimit_min"].Int();
    steps.push_back({.SectorType = *type,
                     .Amount = minutes > 0 ? minutes : value["amount"].Int(),
                     .Probability = value["probability"].Int(),
                     .IsUnlimitTimeSector = minutes > 0});
  }
  return steps;
}

MvDailyBonusSettings::Banner ParseBanner(const Json& offer, std::string_view baseUrl) {
  MvDailyBonusSettings::Banner banner{.Probability = offer["probability"].Float()};
  const Json payment = offer["payment"];
  if (payment["type"].Text() == "IAP" && !payment["payment_id"].Text().empty()) {
    banner.ItemProduct = &PurchasesManager::ItemProducts().GetItemProduct(
        {.Id = payment["payment_id"].Text(), .Price = payment["price"].Text(), .PriceInt = payment["price_int"].Int()});
  }
  for (const Json& element : offer["banner_content"]) {
    const auto type = ParseEnum<BoxValueType>(element["type"].Text());
    // The goods end at the first that the game does not know.
    if (!type) break;
    const int minutes = element["unlimit_min"].Int();
    banner.Content.push_back(
        {.Type = *type, .Amount = minutes > 0 ? minutes : element["amount"].Int(), .IsTime = minutes > 0});
  }
  const Json names = offer["banner_names"];
  if (names.IsObject()) {
    for (const frame::Language language : EnumValues<frame::Language>()) {
      banner.BannerLocalizedViewUrls[language] =
          std::string(baseUrl) + "/" + names[strings::ToLower(EnumName(language))].Text();
    }
  }
  return banner;
}

bool IsIntroduced(const frame::AmountData& stock) { return stock.Amount() != -1; }

}  // namespace

std::optional<SectorType> MvDailyBonusSettings::ParseSectorType(const Json& json) {
  // A number beyond the known kinds would be a prize that nothing pays, shows or prices: it is skipped.
  const auto known = [](int number) -> std::optional<SectorType> {
    if (number < 0 || number >= kSectorTypeCount) return std::nullopt;
    return static_cast<SectorType>(number);
  };
  if (json.IsNumber()) return known(json.Int(-1));
  const std::string text = json.Text();
  if (const std::optional<int> number = strings::ParseInt(text)) return known(*number);
  const std::string lower = strings::ToLower(text);
  for (const SectorType member : EnumValues<SectorType>()) {
    if (strings::ToLower(EnumName(member)) == lower) return member;
  }
  return std::nullopt;
}

void MvDailyBonusSettings::Parse(const Json& json) {
  DailyBonusParams.StartLevel = json["daily_bonus_start_level"].Int();
  DailyBonusParams.TotalSpinsPerDay = json["daily_bonus_total_spins_per_day"].Int();
  DailyBonusParams.AdsSpinsPerDay = json["daily_bonus_ads_spins_per_day"].Int();
  DailyBonusParams.RepeatedAutoShow = json["daily_bonus_repeated_autoshow"].Bool();
  const Json skip = json["daily_bonus_skip_spin"];
  DailyBonusParams.SkipSpinAfterAds = skip["ads"].Text().empty() || skip["ads"].Bool(true);
  DailyBonusParams.SkipFreeSpin = skip["free"].Bool();

  Sectors.clear();
  int index = 0;
  for (const Json& entry : json["sectors"]) {
    std::vector<StepSector> steps = ParseSteps(entry["values"]);
    if (!steps.empty()) {
      const bool isJackpot = steps.front().SectorType == SectorType::Jackpot;
      Sectors.push_back(Sector{.Index = index,
                               .StepSectors = std::move(steps),
                               .IsJackpot = isJackpot,
                               ._sectorId = entry["sector_id"].Int()});
    }
    ++index;
  }

  NativeBannerOfferValuesMap.clear();
  const Json banners = json["daily_bonus_banners"];
  const std::string baseUrl = banners["banners_base_url"].Text();
  for (const Json& offer : banners["banners_native_offers"]) {
    const std::string id = offer["banner_id"].Text();
    MvDailyBonusSettings::Banner banner = ParseBanner(offer, baseUrl);
    if (!id.empty() && !banner.Content.empty()) NativeBannerOfferValuesMap.emplace_back(id, std::move(banner));
  }
}

bool MvDailyBonusSettings::Banner::IsNoAdsOffer() const {
  return std::ranges::any_of(Content, [](const BoxValue& value) { return value.Type == BoxValueType::NoAds; });
}

int Sector::IndexStep() const {
  Prefs& prefs = Prefs::Instance();
  return IsJackpot ? prefs.WheelFortuneDateIndexDay() : prefs.GetWheelFortuneSector(_sectorId);
}

void Sector::SetIndexStep(int value) const {
  Prefs& prefs = Prefs::Instance();
  if (IsJackpot) {
    prefs.SetWheelFortuneJackPotIsAvailable(value == 0);
  } else {
    prefs.SetWheelFortuneSector(_sectorId, value);
  }
}

int Sector::ValidateIndex(int index) const {
  return std::max(0, std::min(index, static_cast<int>(StepSectors.size()) - 1));
}

const StepSector& Sector::CurrentStepSector() const {
  return StepSectors[static_cast<size_t>(ValidateIndex(IndexStep()))];
}

const StepSector& Sector::LastStepSector() const {
  return StepSectors[static_cast<size_t>(ValidateIndex(IndexStep() - 1))];
}

void Sector::Increment() const { SetIndexStep(IndexStep() + 1); }

void Sector::ResetIndexStep() const { SetIndexStep(0); }

int Sector::Probability() const {
  const StepSector& step = CurrentStepSector();
  const frame::LocaleData& owned = frame::GameSettings::Instance().LocaleData;
  switch (step.SectorType) {
    case SectorType::Hint:
      if (!IsIntroduced(owned.HintLetterData)) return 0;
      break;
    case SectorType::Lightning:
      if (!IsIntroduced(owned.HintLightningData)) return 0;
      break;
    case SectorType::Pointer:
      if (!IsIntroduced(owned.HintPointerData)) return 0;
      break;
    case SectorType::Train:
      if (Prefs::Instance().CurrentLevel() < remote::Config().MvTrainSettingsData.Data()->FreeTrainsStartLevel) {
        return 0;
      }
      break;
    default: break;
  }
  if (IsJackpot && !Prefs::Instance().WheelFortuneJackPotIsAvailable()) return 0;
  return step.Probability;
}

int Sector::TranslationIntoCoins(const Gift* gift) const {
  return gift ? gift->ToCoins(false) : GetPriceStepSector(CurrentStepSector());
}

int Sector::GetPriceStepSector(const StepSector& step) {
  const remote::RemoteValues& config = remote::Config();
  const auto times = [&step](int price) {
    const int64_t worth = static_cast<int64_t>(step.Amount) * price;
    return static_cast<int>(std::clamp<int64_t>(worth, INT32_MIN, INT32_MAX));
  };
  switch (step.SectorType) {
    case SectorType::Jackpot:
    case SectorType::Coins: return step.Amount;
    case SectorType::Hint: return times(config.MvHintCost.Value());
    case SectorType::Lightning: return times(config.MvLightningHintCost.Value());
    case SectorType::Pointer: return times(config.MvPointerHintCost.Value());
    case SectorType::Train:
      return times(static_cast<int>(std::trunc(static_cast<float>(config.MvHintCost.Value()) * kTrainShareOfHint)));
    default: return 0;
  }
}

std::string IconOf(SectorType type, int amount) {
  switch (type) {
    case SectorType::Jackpot: return "wheel/jackpot";
    case SectorType::Coins: return amount < 2 ? "prizes/coins" : amount < 50 ? "prizes/coins_few" : "prizes/coins_many";
    case SectorType::Hint: return "prizes/hint";
    case SectorType::Gift: return "wheel/gift";
    case SectorType::Lightning: return "prizes/lightning";
    case SectorType::Roulette: return "wheel/roulette";
    case SectorType::Pointer: return "prizes/pointer";
    case SectorType::Train: return "prizes/train";
  }
  return {};
}

}  // namespace morvane::economy
