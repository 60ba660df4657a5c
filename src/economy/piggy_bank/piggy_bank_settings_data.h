#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "remote/config/feature_document.h"
#include "remote/documents/base_data_remote_config.h"

namespace morvane::economy {

struct ItemProduct;

// The look of a piggy bank, and what the reports call it.
enum class PiggyType { Basic, Bronze, Silver, Gold, Brilliant };

std::string_view PiggyTypeName(PiggyType type);
// Only the exact names count.
std::optional<PiggyType> PiggyTypeFromName(std::string_view name);

// Extra room that a full piggy bank may get for free, through a letter on a later board.
struct PiggyBankFreeExpand {
  // Levels to finish, once the piggy bank is full, before the letter comes; below 0 never.
  int FreeExpandFinishLevel = 0;
  int FreeExpandCoins = 0;
  // The offer's profit once expanded.
  int FreeExpandProfitPercent = 0;

  // None for a missing or empty object.
  static std::optional<PiggyBankFreeExpand> Read(const Json& json);
  Json ToJson() const;
  bool operator==(const PiggyBankFreeExpand&) const = default;
};

// How a piggy bank opens: bought in the store, or by a video.
class Product {
 public:
  // The block of the product in a step.
  static constexpr std::string_view CurrentPlatform = "android";
  static constexpr std::string_view Iap = "IAP";

  Product() = default;
  // Reads the platform's block of a step, registering its store product when it has one.
  explicit Product(const Json& step);

  // The store product; null when it opens by a video. The test panel may choose otherwise.
  const economy::ItemProduct* ItemProduct() const;
  const std::string& Type() const { return _type; }
  int ProfitPercent() const { return _profitPercent; }
  void ChangeProfitPercent(int percent) { _profitPercent = percent; }

  // The platform's block with its key, as a member of a step.
  Json ToJson() const;

 private:
  std::string _type;
  const economy::ItemProduct* _itemProduct = nullptr;
  mutable const economy::ItemProduct* _testItemProduct = nullptr;
  int _profitPercent = 0;
};

// A tester's own figures for every step, in force while `isOn` says so: the kind of product its button asks for (0:
// the step's own, 2: any product of the store), how much the tip grows, at what it opens and what it holds. Raising
// the capacity raises the tester's figures.
struct PiggyBankTesting {
  std::function<bool()> isOn;
  std::function<int()> buttonType;
  std::function<int()> incrementGratuity;
  std::function<int()> openCoins;
  std::function<int()> maxCoins;
  std::function<void(int coins)> setOpenCoins;
  std::function<void(int coins)> setMaxCoins;
};
void SetPiggyBankTesting(PiggyBankTesting testing);

// One step of the piggy bank's progression: how much it holds, when it opens and how the daily tip grows.
class PiggyBankProgressElement {
 public:
  // A step of the remote document. Throws ParseRemoteDataException for an unknown type.
  PiggyBankProgressElement(int index, const Json& step);
  // A step as it was saved; none when the text is not one.
  static std::optional<PiggyBankProgressElement> FromSaved(std::string_view text);

  // These three follow the test panel while it is on.
  int PiggyBankIncrementGratuity() const;
  int PiggyBankOpenCoins() const;
  int PiggyBankMaxCoins() const;

  // Raises the capacity; a threshold that was the capacity stays the capacity.
  void IncreaseCapacity(int coins);

  // Compact JSON in a fixed order of members, with the stored values, never those of the test panel.
  std::string ToString() const;

  int Index = 0;
  economy::PiggyType PiggyType = PiggyType::Basic;
  int PiggyBankMaxGratuity = 0;
  int PiggyBankStartCoins = 0;
  // How many level-complete windows with a full piggy bank still show the tip bounce off it; 0 or less: all.
  int PiggyBankHideGratuityLevel = 0;
  std::optional<economy::PiggyBankFreeExpand> PiggyBankFreeExpand;
  economy::Product Product;

 private:
  int _incrementGratuity = 0;
  int _openCoins = 0;
  int _maxCoins = 0;
};

// The piggy bank's remote rules: from which level it shows, how long a full one waits, the first tip of a day and
// its progression of steps. No steps means no piggy bank.
class MvPiggyBankSettingsData : public remote::BaseDataRemoteConfig {
 public:
  void Parse(const Json& json) override;

  // Null for an index outside the progression.
  const PiggyBankProgressElement* GetPiggyBankProgressElement(int index) const;
  bool IsNextIndexAvailable(const PiggyBankProgressElement& step) const;
  // The step to use after `lastStep` (null for none), which was opened when `isUsed`. Without a last step, coins kept
  // from an earlier version of the game choose the first step that holds them. Null for an empty progression.
  const PiggyBankProgressElement* GetCurrentPiggyBankProgressElement(const PiggyBankProgressElement* lastStep,
                                                                     bool isUsed, int lastPiggyBankCoins) const;

  // The global level, from 0, at which the piggy bank comes.
  int PiggyBankShowFirstLevel = 0;
  // 0 means that a full piggy bank never expires.
  int PiggyBankExpireTimerMin = 0;
  // A number of coins, or "Words" for a coin per word.
  std::string PiggyBankFirstLvlCoins;
  std::vector<PiggyBankProgressElement> Progression;
};

// The piggy bank's remote document.
extern const remote::FeatureDocument<MvPiggyBankSettingsData> kPiggyBankSettings;

}  // namespace morvane::economy
