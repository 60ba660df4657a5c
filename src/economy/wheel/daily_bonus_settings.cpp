/*
 * Reads the wheel's document into spin settings, sectors and banner offers, and answers what a
 * sector holds for the player now. A sector is a list of steps; the player's place in it lives in
 * Prefs, not in the sector, which is why the methods that move it are const. CurrentStepSector
 * turns that place into a step, and the weight and the worth in coins are both taken from it.
 * Parse must keep sectors without steps out, because the step lookups index the list without
 * checking for an empty one.
 */
#include "economy/wheel/daily_bonus_settings.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "economy/boxes/purchases_manager.h"
#include "economy/gifts/gift.h"
#include "engagement/trains/train_settings_data.h"
#include "engine/util/enums.h"
#include "engine/util/strings.h"
#include "frame/storage/game_settings.h"
#include "frame/storage/prefs.h"
#include "remote/config/remote_configs_manager.h"
#include "remote/documents/document_fields.h"

namespace morvane::economy {

const remote::FeatureDocument<MvDailyBonusSettings> kDailyBonusSettings("MvDailyBonusSettings");

namespace {

using frame::Prefs;
using namespace remote::fields;

// What the wheel's document may hold: small enough that prizes, their worth in coins and the sum of the weights fit
// an int.
constexpr remote::Bounds kWeights{0, 1'000'000};
constexpr remote::Bounds kSpins{0, 1'000};
constexpr remote::Bounds kIds{std::numeric_limits<int>::min(), std::numeric_limits<int>::max()};
constexpr float kMaxBannerWeight = 1'000'000;

// Right only while Train is the last member of the enum and the values run from 0 without gaps; a
// kind added after it would be refused as a number.
constexpr int kSectorTypeCount = static_cast<int>(SectorType::Train) + 1;
// A train run is priced below a letter hint.
constexpr float kTrainShareOfHint = 0.4f;

std::vector<StepSector> ParseSteps(const Json& values) {
  std::vector<StepSector> steps;
  for (const Json& value : values) {
    if (!value.IsObject()) throw remote::ParseRemoteDataException("A step of a sector is not an object.");
    const std::optional<SectorType> type = MvDailyBonusSettings::ParseSectorType(value["type"]);
    // A skipped step leaves no gap: of a hint, an unknown kind and coins, the coins become step 1.
    if (!type) continue;
    const int minutes = ReadInt(value, "unlimit_min", kMinutes);
    // Amount holds minutes when IsUnlimitTimeSector is set and a count otherwise; positive minutes
    // win, and the amount is then not read.
    steps.push_back({.SectorType = *type,
                     .Amount = minutes > 0 ? minutes : ReadInt(value, "amount", kAmounts),
                     .Probability = ReadInt(value, "probability", kWeights),
                     .IsUnlimitTimeSector = minutes > 0});
  }
  return steps;
}

MvDailyBonusSettings::Banner ParseBanner(const Json& offer, std::string_view baseUrl) {
  MvDailyBonusSettings::Banner banner{.Probability = ReadFloat(offer, "probability", 0, kMaxBannerWeight)};
  const Json payment = ReadObject(offer, "payment");
  const int priceInt = ReadInt(payment, "price_int", kPrices);
  // A product is registered only for an in-app purchase that names its payment; other offers pass
  // without one.
  if (ReadText(payment, "type") == "IAP" && !ReadText(payment, "payment_id").empty()) {
    banner.ItemProduct = &PurchasesManager::ItemProducts().GetItemProduct(
        {.Id = ReadText(payment, "payment_id"), .Price = ReadText(payment, "price"), .PriceInt = priceInt});
  }
  for (const Json& element : ReadArray(offer, "banner_content")) {
    if (!element.IsObject()) throw remote::ParseRemoteDataException("A kind of goods is not an object.");
    const auto type = ParseEnum<BoxValueType>(ReadText(element, "type"));
    // The goods end at the first that the game does not know.
    if (!type) break;
    const int minutes = ReadInt(element, "unlimit_min", kMinutes);
    // Goods collected before an unknown kind are kept, so an offer can end up with only its first
    // few.
    banner.Content.push_back(
        {.Type = *type, .Amount = minutes > 0 ? minutes : ReadInt(element, "amount", kAmounts), .IsTime = minutes > 0});
  }
  const Json names = ReadObject(offer, "banner_names");
  if (names.IsObject()) {
    for (const frame::Language language : EnumValues<frame::Language>()) {
      // The document's keys are the language names in lower case, and the address is put together
      // here so that readers need no base address.
      banner.BannerLocalizedViewUrls[language] =
          std::string(baseUrl) + "/" + ReadText(names, strings::ToLower(EnumName(language)));
    }
  }
  return banner;
}

// An amount of -1 marks a hint the player has not met yet. Zero counts as introduced: the player
// has merely run out.
bool IsIntroduced(const frame::AmountData& stock) { return stock.Amount() != -1; }

}  // namespace

std::optional<SectorType> MvDailyBonusSettings::ParseSectorType(const Json& json) {
  // A number beyond the known kinds would be a prize that nothing pays, shows or prices: it is skipped.
  const auto known = [](int number) -> std::optional<SectorType> {
    if (number < 0 || number >= kSectorTypeCount) return std::nullopt;
    return static_cast<SectorType>(number);
  };
  // The fallback -1 lies outside the known range, so a number that cannot be read as an int is
  // refused like an unknown kind.
  if (json.IsNumber()) return known(json.Int(-1));
  const std::string text = json.Text();
  // A number written as text is held to the same range as a plain one; only other text is compared
  // with the names, in any letter case.
  if (const std::optional<int> number = strings::ParseInt(text)) return known(*number);
  const std::string lower = strings::ToLower(text);
  for (const SectorType member : EnumValues<SectorType>()) {
    if (strings::ToLower(EnumName(member)) == lower) return member;
  }
  return std::nullopt;
}

void MvDailyBonusSettings::Parse(const Json& json) {
  remote::RequireObject(json);
  DailyBonusParams.StartLevel = ReadInt(json, "daily_bonus_start_level", kLevels);
  DailyBonusParams.TotalSpinsPerDay = ReadInt(json, "daily_bonus_total_spins_per_day", kSpins);
  DailyBonusParams.AdsSpinsPerDay = ReadInt(json, "daily_bonus_ads_spins_per_day", kSpins);
  DailyBonusParams.RepeatedAutoShow = ReadBool(json, "daily_bonus_repeated_autoshow");
  const Json skip = ReadObject(json, "daily_bonus_skip_spin");
  DailyBonusParams.SkipSpinAfterAds = ReadBool(skip, "ads", true);
  DailyBonusParams.SkipFreeSpin = ReadBool(skip, "free");

  // Emptied so that a second parse replaces the sectors instead of adding to them; the banner
  // offers below are treated the same way.
  Sectors.clear();
  int index = 0;
  for (const Json& entry : ReadArray(json, "sectors")) {
    if (!entry.IsObject()) throw remote::ParseRemoteDataException("A sector is not an object.");
    std::vector<StepSector> steps = ParseSteps(ReadArray(entry, "values"));
    if (!steps.empty()) {
      // The first step alone makes a sector the jackpot. It has to be read before the steps are
      // moved away below.
      const bool isJackpot = steps.front().SectorType == SectorType::Jackpot;
      Sectors.push_back(Sector{.Index = index,
                               .StepSectors = std::move(steps),
                               .IsJackpot = isJackpot,
                               ._sectorId = ReadInt(entry, "sector_id", kIds)});
    }
    // Counts dropped sectors too, so Index stays the position in the document: if the second of
    // three has no known step, the others get 0 and 2.
    ++index;
  }

  NativeBannerOfferValuesMap.clear();
  const Json banners = ReadObject(json, "daily_bonus_banners");
  const std::string baseUrl = ReadText(banners, "banners_base_url");
  for (const Json& offer : ReadArray(banners, "banners_native_offers")) {
    if (!offer.IsObject()) throw remote::ParseRemoteDataException("An offer of the wheel is not an object.");
    const std::string id = ReadText(offer, "banner_id");
    MvDailyBonusSettings::Banner banner = ParseBanner(offer, baseUrl);
    // An offer without an id or without goods is dropped, though its product has been registered
    // by then.
    if (!id.empty() && !banner.Content.empty()) NativeBannerOfferValuesMap.emplace_back(id, std::move(banner));
  }
}

bool MvDailyBonusSettings::Banner::IsNoAdsOffer() const {
  return std::ranges::any_of(Content, [](const BoxValue& value) { return value.Type == BoxValueType::NoAds; });
}

int Sector::IndexStep() const {
  Prefs& prefs = Prefs::Instance();
  // The jackpot follows the day index, while other sectors keep a step of their own under their
  // id; sectors that share an id therefore share their progress.
  return IsJackpot ? prefs.WheelFortuneDateIndexDay() : prefs.GetWheelFortuneSector(_sectorId);
}

void Sector::SetIndexStep(int value) const {
  Prefs& prefs = Prefs::Instance();
  if (IsJackpot) {
    // For the jackpot no step is stored, only whether it can be won: 0 makes it available, and
    // another value takes it out of the draw through Probability.
    prefs.SetWheelFortuneJackPotIsAvailable(value == 0);
  } else {
    prefs.SetWheelFortuneSector(_sectorId, value);
  }
}

int Sector::ValidateIndex(int index) const {
  // A place past the end stays on the last step and a negative one becomes the first: with three
  // steps, 5 gives 2 and -1 gives 0.
  return std::max(0, std::min(index, static_cast<int>(StepSectors.size()) - 1));
}

const StepSector& Sector::CurrentStepSector() const {
  return StepSectors[static_cast<size_t>(ValidateIndex(IndexStep()))];
}

const StepSector& Sector::LastStepSector() const {
  // The step before the current one. For an ordinary sector at 0, Increment moves it to 1 and this
  // then returns step 0, the one just passed.
  return StepSectors[static_cast<size_t>(ValidateIndex(IndexStep() - 1))];
}

void Sector::Increment() const { SetIndexStep(IndexStep() + 1); }

void Sector::ResetIndexStep() const { SetIndexStep(0); }

// The step's weight, or 0 while the player cannot use the prize yet; the weighted draw passes over
// a sector with 0. It reads saved progress on each call, so the answer can change between spins.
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
      // The start level itself already lets trains in.
      if (Prefs::Instance().CurrentLevel() < engagement::kTrainSettings.Data()->FreeTrainsStartLevel) {
        return 0;
      }
      break;
    default: break;
  }
  if (IsJackpot && !Prefs::Instance().WheelFortuneJackPotIsAvailable()) return 0;
  return step.Probability;
}

int Sector::TranslationIntoCoins(const Gift* gift) const {
  // A gift is valued by its own contents; without one, the worth is that of the step the sector
  // stands on now.
  return gift ? gift->ToCoins(false) : GetPriceStepSector(CurrentStepSector());
}

int Sector::GetPriceStepSector(const StepSector& step) {
  const remote::RemoteValues& config = remote::Config();
  const auto times = [&step](int price) {
    // Multiplied in 64 bits and then clamped, as the price comes from the remote configuration and
    // the product might not fit an int. An amount of 3 at a price of 50 gives 150.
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
      // The share is cut to whole coins before it is multiplied: a hint cost of 99 gives 39.6, so
      // 39, and two runs are worth 78.
      return times(static_cast<int>(std::trunc(static_cast<float>(config.MvHintCost.Value()) * kTrainShareOfHint)));
    // Gift and Roulette have no price of their own and count as 0.
    default: return 0;
  }
}

std::string IconOf(SectorType type, int amount) {
  switch (type) {
    case SectorType::Jackpot: return "wheel/jackpot";
    // Only coins look at the amount: 1 shows the single coin, 2 to 49 a few, and 50 or more many.
    case SectorType::Coins: return amount < 2 ? "prizes/coins" : amount < 50 ? "prizes/coins_few" : "prizes/coins_many";
    case SectorType::Hint: return "prizes/hint";
    case SectorType::Gift: return "wheel/gift";
    case SectorType::Lightning: return "prizes/lightning";
    case SectorType::Roulette: return "wheel/roulette";
    case SectorType::Pointer: return "prizes/pointer";
    case SectorType::Train: return "prizes/train";
  }
  // Reached only by a value outside the enum's members, which then has no icon.
  return {};
}

}  // namespace morvane::economy
