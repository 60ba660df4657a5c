#include "economy/piggy_bank/piggy_bank_settings_data.h"

#include <array>

#include "economy/boxes/purchases_manager.h"
#include "frame/storage/prefs.h"
#include "remote/config/remote_configs_manager.h"
#include "remote/config/shell_remote_config.h"

namespace morvane::economy {

const remote::FeatureDocument<MvPiggyBankSettingsData> kPiggyBankSettings("MvPiggyBankSettingsData");

namespace {

constexpr std::array<std::string_view, 5> kTypeNames = {"Basic", "Bronze", "Silver", "Gold", "Brilliant"};

// What the test panel's button type asks of a step's product.
enum class TestButtonType { Registered = 0, AnyStoreProduct = 2 };

bool IsPiggyBankTestActivity() {
  return remote::Config().MvCheatPanel.Value() && frame::Prefs::Instance().PiggyBankTest();
}

PiggyType ReadType(const Json& step) {
  const std::string name = step["piggy_bank_progress_type"].Text();
  const std::optional<PiggyType> type = PiggyTypeFromName(name);
  if (!type) throw remote::ParseRemoteDataException("A piggy bank step has the unknown type \"" + name + "\".");
  return *type;
}

}  // namespace

std::string_view PiggyTypeName(PiggyType type) { return kTypeNames.at(static_cast<size_t>(type)); }

std::optional<PiggyType> PiggyTypeFromName(std::string_view name) {
  for (size_t index = 0; index < kTypeNames.size(); ++index) {
    if (kTypeNames[index] == name) return static_cast<PiggyType>(index);
  }
  return std::nullopt;
}

std::optional<PiggyBankFreeExpand> PiggyBankFreeExpand::Read(const Json& json) {
  if (!json.IsObject() || json.Size() == 0) return std::nullopt;
  return PiggyBankFreeExpand{.FreeExpandFinishLevel = json["free_expand_finish_lvl"].Int(),
                             .FreeExpandCoins = json["free_expand_coins"].Int(),
                             .FreeExpandProfitPercent = json["free_expand_profit_percent"].Int()};
}

Json PiggyBankFreeExpand::ToJson() const {
  return Json::Object({{"free_expand_finish_lvl", FreeExpandFinishLevel},
                       {"free_expand_coins", FreeExpandCoins},
                       {"free_expand_profit_percent", FreeExpandProfitPercent}});
}

Product::Product(const Json& step) {
  const Json block = step["product"][CurrentPlatform];
  _type = block["type"].Text();
  if (_type != Iap) return;
  _itemProduct = &PurchasesManager::ItemProducts().GetItemProduct(
      {.Id = block["id_payment"].Text(), .Price = block["price"].Text(), .PriceInt = block["price_int"].Int()});
  _profitPercent = block["profit_percent"].Int();
}

const ItemProduct* Product::ItemProduct() const {
  if (!IsPiggyBankTestActivity()) return _itemProduct;
  switch (static_cast<TestButtonType>(frame::Prefs::Instance().PiggyBankButtonTypeTest())) {
    case TestButtonType::Registered: return _itemProduct;
    case TestButtonType::AnyStoreProduct: {
      if (_itemProduct) return _itemProduct;
      if (!_testItemProduct) {
        const auto& boxes = PurchasesManager::BoxProducts().AllBoxProducts;
        if (!boxes.empty()) _testItemProduct = boxes.front().ItemProduct;
      }
      return _testItemProduct;
    }
  }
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
  return Json::Object({{std::string(CurrentPlatform), Json::Object(std::move(block))}});
}

PiggyBankProgressElement::PiggyBankProgressElement(int index, const Json& step)
    : Index(index),
      PiggyType(ReadType(step)),
      PiggyBankMaxGratuity(step["piggy_bank_max_gratuity"].Int()),
      PiggyBankStartCoins(step["piggy_bank_start_coins"].Int()),
      PiggyBankHideGratuityLevel(step["piggy_bank_hide_gratuity_lvl"].Int()),
      PiggyBankFreeExpand(PiggyBankFreeExpand::Read(step["piggy_bank_free_expand"])),
      Product(step),
      _incrementGratuity(step["piggy_bank_increment_gratuity"].Int()),
      _openCoins(step["piggy_bank_open_coins"].Int()),
      _maxCoins(step["piggy_bank_max_coins"].Int()) {
  if (_openCoins <= 0 || _openCoins > _maxCoins) _openCoins = _maxCoins;
}

std::optional<PiggyBankProgressElement> PiggyBankProgressElement::FromSaved(std::string_view text) {
  // Any text that is not a step of ours reads as none, and the piggy bank then starts a fresh one.
  const std::optional<Json> json = Json::TryParse(text);
  if (!json || !json->IsObject()) return std::nullopt;
  try {
    return PiggyBankProgressElement((*json)["index"].Int(), *json);
  } catch (const remote::ParseRemoteDataException&) {
    return std::nullopt;
  }
}

int PiggyBankProgressElement::PiggyBankIncrementGratuity() const {
  return IsPiggyBankTestActivity() ? frame::Prefs::Instance().PiggyBankIncrementGratuityTest() : _incrementGratuity;
}

int PiggyBankProgressElement::PiggyBankOpenCoins() const {
  return IsPiggyBankTestActivity() ? frame::Prefs::Instance().PiggyBankOpenCoinsTest() : _openCoins;
}

int PiggyBankProgressElement::PiggyBankMaxCoins() const {
  return IsPiggyBankTestActivity() ? frame::Prefs::Instance().PiggyBankMaxCoinsTest() : _maxCoins;
}

void PiggyBankProgressElement::IncreaseCapacity(int coins) {
  if (IsPiggyBankTestActivity()) {
    frame::Prefs& prefs = frame::Prefs::Instance();
    const int max = prefs.PiggyBankMaxCoinsTest();
    prefs.SetPiggyBankMaxCoinsTest(max + coins);
    if (prefs.PiggyBankOpenCoinsTest() == max) prefs.SetPiggyBankOpenCoinsTest(max + coins);
    return;
  }
  if (_openCoins == _maxCoins) _openCoins += coins;
  _maxCoins += coins;
}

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
  const Json settings = json["piggy_bank_settings"];
  PiggyBankShowFirstLevel = settings["piggy_bank_show_first_lvl"].Int() - 1;
  PiggyBankExpireTimerMin = settings["piggy_bank_expire_timer_min"].Int();
  PiggyBankFirstLvlCoins = settings["piggy_bank_first_lvl_coins"].Text();
  Progression.clear();
  int index = 0;
  for (const Json& step : settings["piggy_bank_progress"]) Progression.emplace_back(index++, step);
}

const PiggyBankProgressElement* MvPiggyBankSettingsData::GetPiggyBankProgressElement(int index) const {
  if (index < 0 || index >= static_cast<int>(Progression.size())) return nullptr;
  return &Progression[static_cast<size_t>(index)];
}

bool MvPiggyBankSettingsData::IsNextIndexAvailable(const PiggyBankProgressElement& step) const {
  return GetPiggyBankProgressElement(step.Index + 1) != nullptr;
}

const PiggyBankProgressElement* MvPiggyBankSettingsData::GetCurrentPiggyBankProgressElement(
    const PiggyBankProgressElement* lastStep, bool isUsed, int lastPiggyBankCoins) const {
  if (lastStep) {
    if (isUsed) {
      if (const PiggyBankProgressElement* next = GetPiggyBankProgressElement(lastStep->Index + 1)) return next;
    }
    if (const PiggyBankProgressElement* same = GetPiggyBankProgressElement(lastStep->Index)) return same;
  }
  if (Progression.empty()) return nullptr;
  if (lastPiggyBankCoins <= 0) return &Progression.front();
  for (const PiggyBankProgressElement& step : Progression) {
    if (step.PiggyBankMaxCoins() >= lastPiggyBankCoins) return &step;
  }
  return &Progression.back();
}

}  // namespace morvane::economy
