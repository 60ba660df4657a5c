#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "economy/boxes/box_product.h"
#include "frame/localization/language.h"
#include "remote/config/feature_document.h"
#include "remote/documents/base_data_remote_config.h"

namespace morvane::economy {

struct Gift;

// What a step of a sector pays.
enum class SectorType { Jackpot, Coins, Hint, Gift, Lightning, Roulette, Pointer, Train };

// One prize of a sector's ladder. `Amount` is minutes when the step is a time step.
struct StepSector {
  economy::SectorType SectorType = economy::SectorType::Coins;
  int Amount = 0;
  int Probability = 0;
  bool IsUnlimitTimeSector = false;

  bool operator==(const StepSector&) const = default;
};

// A sector of the wheel. Its step is not held here but in the player's store, so that a new document keeps the steps
// of the sectors that it still has; that is also why every operation is const.
class Sector {
 public:
  // Its place in the document's list of sectors, which is its place on the wheel.
  int Index = 0;
  std::vector<StepSector> StepSectors;
  bool IsJackpot = false;
  int _sectorId = 0;

  // The jackpot's step follows the day of the player's series; the others climb with each win.
  int IndexStep() const;
  void SetIndexStep(int value) const;
  // Within the ladder.
  int ValidateIndex(int index) const;
  // The step on offer now, and the one before it, which after a win is the step just won.
  const StepSector& CurrentStepSector() const;
  const StepSector& LastStepSector() const;
  bool IsLastStep() const { return IndexStep() + 1 >= static_cast<int>(StepSectors.size()); }
  void Increment() const;
  void ResetIndexStep() const;

  // The weight in the draw: nothing for a prize that the player has not met yet, nor for a jackpot already won today.
  int Probability() const;
  // What the prize is worth in coins: the gift's free part when there is one, else the current step.
  int TranslationIntoCoins(const Gift* gift) const;
  static int GetPriceStepSector(const StepSector& step);
};

// The wheel of fortune's remote document: ten sectors, each a ladder of prizes that climbs as it is won, and the
// offers that its window may show at the bottom.
class MvDailyBonusSettings : public remote::BaseDataRemoteConfig {
 public:
  using SectorType = economy::SectorType;

  // The name in the document, in any case, or the member's number.
  static std::optional<SectorType> ParseSectorType(const Json& json);

  void Parse(const Json& json) override;

  struct DailyBonusParams {
    int StartLevel = 0;
    int TotalSpinsPerDay = 0;
    int AdsSpinsPerDay = 0;
    bool RepeatedAutoShow = false;
    bool SkipSpinAfterAds = true;
    bool SkipFreeSpin = false;
  };

  // One offer of the window's bottom strip: what it holds and its weight in the draw.
  struct Banner {
    float Probability = 0;
    std::vector<BoxValue> Content;
    // Bought in the store when set; else it is had for a video.
    const ItemProduct* ItemProduct = nullptr;
    // The address of its picture in each language; none when the offer names no pictures.
    std::map<frame::Language, std::string> BannerLocalizedViewUrls;
    // Whether the offer switches advertising off.
    bool IsNoAdsOffer() const;
  };

  DailyBonusParams DailyBonusParams;
  std::vector<Sector> Sectors;
  // By banner id, in the document's order.
  std::vector<std::pair<std::string, Banner>> NativeBannerOfferValuesMap;
};

// The picture of a prize: coins grow from one coin to a stack to a sack with the amount.
std::string IconOf(SectorType type, int amount);

// The wheel's remote document.
extern const remote::FeatureDocument<MvDailyBonusSettings> kDailyBonusSettings;

}  // namespace morvane::economy
