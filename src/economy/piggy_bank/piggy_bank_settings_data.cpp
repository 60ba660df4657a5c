/*
 * Reads the bank's rules from a remote document into an ordered progression of steps, and picks
 * the step to play from it. A step is written to and read from saved text with the document's own
 * member names, so one constructor and one set of bounds serve both. The current step lives on as
 * a separate copy that can be expanded, while the progression keeps the document's numbers. When a
 * test panel is set and switched on, its hooks stand in for a step's amounts and product.
 */
#include "economy/piggy_bank/piggy_bank_settings_data.h"

#include <algorithm>
#include <array>

#include "economy/boxes/purchases_manager.h"
#include "frame/storage/prefs.h"
#include "remote/config/remote_configs_manager.h"
#include "remote/config/shell_remote_config.h"
#include "remote/documents/document_fields.h"

namespace morvane::economy {

const remote::FeatureDocument<MvPiggyBankSettingsData> kPiggyBankSettings("MvPiggyBankSettingsData");

namespace {

using namespace remote::fields;

// The place in the list is the enum's value, and names are turned into types by casting it. The
// order must follow PiggyType, and a new type needs an entry here and in the letter's list of
// skins.
constexpr std::array<std::string_view, 5> kTypeNames = {"Basic", "Bronze", "Silver", "Gold", "Brilliant"};

// What a step may hold, in the document and in the saved step alike. Coins stay far enough below an int's end that a
// piggy bank expanded many times over still fits.
constexpr remote::Bounds kCoins{0, 10'000'000};
// An open threshold of 0 or less is the capacity.
constexpr remote::Bounds kOpenCoins{-10'000'000, 10'000'000};
// 0 or less: the tip's rebound always plays.
constexpr remote::Bounds kHideLevels{-1'000'000, 1'000'000};
// Negative: the expansion letter never comes.
constexpr remote::Bounds kFinishLevels{-1'000'000, 1'000'000};
// A saved step's place in the progression.
constexpr remote::Bounds kIndexes{0, 1'000'000};

// What the test panel's button type asks of a step's product.
enum class TestButtonType { Registered = 0, AnyStoreProduct = 2 };

PiggyBankTesting& Testing() {
  // Built on first use, so that it is ready even if another file's static setup asks for it early.
  static PiggyBankTesting testing;
  return testing;
}

// Only `isOn` is checked for being set. The other hooks are called without a test, so a panel that
// answers true here must supply them all.
bool IsPiggyBankTestActivity() { return Testing().isOn && Testing().isOn(); }

// Throws rather than falling back to a default type: a wrong name makes the document fail to
// parse, and makes a saved step read as none in FromSaved.
PiggyType ReadType(const Json& step) {
  if (!step.IsObject()) throw remote::ParseRemoteDataException("A piggy bank step is not an object.");
  const std::string name = ReadText(step, "piggy_bank_progress_type");
  const std::optional<PiggyType> type = PiggyTypeFromName(name);
  if (!type) throw remote::ParseRemoteDataException("A piggy bank step has the unknown type \"" + name + "\".");
  return *type;
}

}  // namespace

void SetPiggyBankTesting(PiggyBankTesting testing) { Testing() = std::move(testing); }

std::string_view PiggyTypeName(PiggyType type) { return kTypeNames.at(static_cast<size_t>(type)); }

// The match is exact, letter case included: "Gold" is found, "gold" is not.
std::optional<PiggyType> PiggyTypeFromName(std::string_view name) {
  for (size_t index = 0; index < kTypeNames.size(); ++index) {
    if (kTypeNames[index] == name) return static_cast<PiggyType>(index);
  }
  return std::nullopt;
}

std::optional<PiggyBankFreeExpand> PiggyBankFreeExpand::Read(const Json& json) {
  if (!json.IsNull() && !json.IsObject()) {
    throw remote::ParseRemoteDataException("\"piggy_bank_free_expand\" is not an object.");
  }
  // An empty object means no free expansion, just as null does. An object with any member goes on
  // to have its three numbers read.
  if (json.Size() == 0) return std::nullopt;
  return PiggyBankFreeExpand{.FreeExpandFinishLevel = ReadInt(json, "free_expand_finish_lvl", kFinishLevels),
                             .FreeExpandCoins = ReadInt(json, "free_expand_coins", kCoins),
                             .FreeExpandProfitPercent = ReadInt(json, "free_expand_profit_percent", kPercents)};
}

Json PiggyBankFreeExpand::ToJson() const {
  return Json::Object({{"free_expand_finish_lvl", FreeExpandFinishLevel},
                       {"free_expand_coins", FreeExpandCoins},
                       {"free_expand_profit_percent", FreeExpandProfitPercent}});
}

Product::Product(const Json& step) {
  const Json block = ReadObject(ReadObject(step, "product"), CurrentPlatform);
  _type = ReadText(block, "type");
  // Any type other than Iap ends here with no item product, which the rest of the code takes as a
  // step opened by a video.
  if (_type != Iap) return;
  const int priceInt = ReadInt(block, "price_int", kPrices);
  _profitPercent = ReadInt(block, "profit_percent", kPercents);
  // Keeps the address of the registry's product, not a copy, so the registry has to hold its
  // products in place for as long as steps exist.
  _itemProduct = &PurchasesManager::ItemProducts().GetItemProduct(
      {.Id = ReadText(block, "id_payment"), .Price = ReadText(block, "price"), .PriceInt = priceInt});
}

// Null means that the step is opened by a video; callers decide the payment by that alone. With
// the test panel on, its button type can replace the real answer.
const ItemProduct* Product::ItemProduct() const {
  if (!IsPiggyBankTestActivity()) return _itemProduct;
  switch (static_cast<TestButtonType>(Testing().buttonType())) {
    case TestButtonType::Registered: return _itemProduct;
    case TestButtonType::AnyStoreProduct: {
      if (_itemProduct) return _itemProduct;
      // The first box's product is looked up once and then kept, so later calls give the same one.
      if (!_testItemProduct) {
        const auto& boxes = PurchasesManager::BoxProducts().AllBoxProducts;
        if (!boxes.empty()) _testItemProduct = boxes.front().ItemProduct;
      }
      return _testItemProduct;
    }
  }
  // Any button type without a name in the enum, such as 1, makes the step one for a video.
  return nullptr;
}

Json Product::ToJson() const {
  std::vector<Json::Member> block = {{"type", _type}};
  if (_type == Iap) {
    // A step saved before its product was known writes an empty one, which reads back the same.
    const economy::ItemProduct empty;
    const economy::ItemProduct& item = _itemProduct ? *_itemProduct : empty;
    block.insert(block.end(), {{"id_payment", item.Id},
                               {"price", item.Price},
                               {"price_int", item.PriceInt},
                               {"profit_percent", _profitPercent}});
  }
  // Only the current platform's block is written, under the same key that the constructor reads.
  return Json::Object({{std::string(CurrentPlatform), Json::Object(std::move(block))}});
}

PiggyBankProgressElement::PiggyBankProgressElement(int index, const Json& step)
    : Index(index),
      PiggyType(ReadType(step)),
      PiggyBankMaxGratuity(ReadInt(step, "piggy_bank_max_gratuity", kCoins)),
      PiggyBankStartCoins(ReadInt(step, "piggy_bank_start_coins", kCoins)),
      PiggyBankHideGratuityLevel(ReadInt(step, "piggy_bank_hide_gratuity_lvl", kHideLevels)),
      PiggyBankFreeExpand(PiggyBankFreeExpand::Read(step["piggy_bank_free_expand"])),
      Product(step),
      _incrementGratuity(ReadInt(step, "piggy_bank_increment_gratuity", kCoins)),
      _openCoins(ReadInt(step, "piggy_bank_open_coins", kOpenCoins)),
      _maxCoins(ReadInt(step, "piggy_bank_max_coins", kCoins)) {
  // Leaves a threshold between 1 and the capacity, if the capacity allows one. With a capacity of
  // 500, a threshold of 0 or 600 becomes 500, while 300 stays.
  if (_openCoins <= 0 || _openCoins > _maxCoins) _openCoins = _maxCoins;
}

std::optional<PiggyBankProgressElement> PiggyBankProgressElement::FromSaved(std::string_view text) {
  // Any text that is not a step of ours, or holds a number beyond what a document may give, reads as none, and the
  // piggy bank then starts a fresh one.
  const std::optional<Json> json = Json::TryParse(text);
  if (!json || !json->IsObject()) return std::nullopt;
  try {
    // The saved index is needed besides the document's members, since it tells where in the
    // progression the bank stands.
    return PiggyBankProgressElement(ReadInt(*json, "index", kIndexes), *json);
  } catch (const remote::ParseRemoteDataException&) {
    return std::nullopt;
  }
}

int PiggyBankProgressElement::PiggyBankIncrementGratuity() const {
  return IsPiggyBankTestActivity() ? Testing().incrementGratuity() : _incrementGratuity;
}

int PiggyBankProgressElement::PiggyBankOpenCoins() const {
  return IsPiggyBankTestActivity() ? Testing().openCoins() : _openCoins;
}

// The panel's number replaces the step's own only while it is asked for; `_maxCoins` keeps its
// value and counts again once the panel is off.
int PiggyBankProgressElement::PiggyBankMaxCoins() const {
  return IsPiggyBankTestActivity() ? Testing().maxCoins() : _maxCoins;
}

// With the panel on, the panel's numbers grow and the step's own stay as they are.
void PiggyBankProgressElement::IncreaseCapacity(int coins) {
  if (IsPiggyBankTestActivity()) {
    const PiggyBankTesting& testing = Testing();
    const int max = testing.maxCoins();
    testing.setMaxCoins(max + coins);
    if (testing.openCoins() == max) testing.setOpenCoins(max + coins);
    return;
  }
  // Kept within what a saved step may hold, so that the step still reads back.
  const int expanded = std::clamp(_maxCoins + coins, kCoins.min, kCoins.max);
  // The threshold follows only if it stood at the capacity, so this has to be compared before
  // `_maxCoins` changes. Adding 200 turns 500 of 500 into 700 of 700, but 300 of 500 into 300 of
  // 700. Near the limit, 9,900,000 plus 200,000 stops at 10,000,000.
  if (_openCoins == _maxCoins) _openCoins = expanded;
  _maxCoins = expanded;
}

// Writes the fields, not the getters, so that numbers from the test panel do not get into the
// saved step. Names must match those the constructor reads, or the step would come back as none.
std::string PiggyBankProgressElement::ToString() const {
  std::vector<Json::Member> members = {{"piggy_bank_progress_type", PiggyTypeName(PiggyType)},
                                       {"piggy_bank_increment_gratuity", _incrementGratuity},
                                       {"piggy_bank_max_gratuity", PiggyBankMaxGratuity},
                                       {"piggy_bank_start_coins", PiggyBankStartCoins},
                                       {"piggy_bank_max_coins", _maxCoins},
                                       {"piggy_bank_open_coins", _openCoins},
                                       {"piggy_bank_hide_gratuity_lvl", PiggyBankHideGratuityLevel},
                                       {"index", Index}};
  if (PiggyBankFreeExpand) members.emplace_back("piggy_bank_free_expand", PiggyBankFreeExpand->ToJson());
  members.emplace_back("product", Product.ToJson());
  return Json::Object(std::move(members)).Dump();
}

void MvPiggyBankSettingsData::Parse(const Json& json) {
  remote::RequireObject(json);
  const Json settings = ReadObject(json, "piggy_bank_settings");
  // Kept one lower than the document says, so 5 becomes 4; whoever compares a level with it must
  // count levels from 0.
  PiggyBankShowFirstLevel = ReadInt(settings, "piggy_bank_show_first_lvl", kLevels) - 1;
  PiggyBankExpireTimerMin = ReadInt(settings, "piggy_bank_expire_timer_min", kMinutes);
  PiggyBankFirstLvlCoins = ReadText(settings, "piggy_bank_first_lvl_coins");
  // Emptied first, so that parsing again replaces the steps and does not append to them.
  Progression.clear();
  int index = 0;
  // A step's index is its place in the array. Saved steps refer to it, so steps put in or
  // reordered in a later document change which one a saved index finds.
  for (const Json& step : ReadArray(settings, "piggy_bank_progress")) Progression.emplace_back(index++, step);
}

const PiggyBankProgressElement* MvPiggyBankSettingsData::GetPiggyBankProgressElement(int index) const {
  // Both ends are checked, as an index can come from a step saved under a longer document.
  if (index < 0 || index >= static_cast<int>(Progression.size())) return nullptr;
  return &Progression[static_cast<size_t>(index)];
}

bool MvPiggyBankSettingsData::IsNextIndexAvailable(const PiggyBankProgressElement& step) const {
  return GetPiggyBankProgressElement(step.Index + 1) != nullptr;
}

// With three steps, using step 1 gives step 2; using step 2, the last, gives step 2 again; an
// expired step 1 gives step 1 afresh, with the document's capacity and not an expanded one. The
// result points into Progression and lives no longer than these settings.
const PiggyBankProgressElement* MvPiggyBankSettingsData::GetCurrentPiggyBankProgressElement(
    const PiggyBankProgressElement* lastStep, bool isUsed, int lastPiggyBankCoins) const {
  if (lastStep) {
    if (isUsed) {
      if (const PiggyBankProgressElement* next = GetPiggyBankProgressElement(lastStep->Index + 1)) return next;
    }
    if (const PiggyBankProgressElement* same = GetPiggyBankProgressElement(lastStep->Index)) return same;
  }
  // Reached with no last step, or with one whose index the document no longer has.
  if (Progression.empty()) return nullptr;
  if (lastPiggyBankCoins <= 0) return &Progression.front();
  // Takes the first step, in the document's order, that can hold the coins. With capacities of
  // 100, 300 and 500, 250 coins get the second step; 600 fit none and get the last, where
  // ReGenerate cuts them to 500.
  for (const PiggyBankProgressElement& step : Progression) {
    if (step.PiggyBankMaxCoins() >= lastPiggyBankCoins) return &step;
  }
  return &Progression.back();
}

}  // namespace morvane::economy
