#include "economy/ads/advertising.h"
#include "economy/piggy_bank/piggy_bank_logic_mechanic.h"
#include "economy/piggy_bank/piggy_bank_settings_data.h"
#include "economy/piggy_bank/piggy_bank_stored.h"
#include "engine/scene/world.h"
#include "engine/text/label.h"
#include "frame/registry/manager_singletons.h"
#include "frame/storage/game_settings.h"
#include "frame/storage/prefs.h"
#include "remote/config/remote_configs_manager.h"
#include "remote/documents/hint_documents.h"
#include "testpanel/cheat_manager.h"
#include "testpanel/panel_choices.h"
#include "testpanel/panel_rules.h"
#include "testpanel/test_dialog.h"
#include "ui/dropdown.h"
#include "ui/widgets.h"

namespace morvane::testpanel {
namespace {

using frame::Prefs;

frame::LocaleDataBase& Settings() { return frame::GameSettings::Instance().LocaleDataBase; }

bool IsOn(const remote::BoolShellRemoteConfig& shell) { return shell.Value(); }

// The entry of the strategy that the hint document tries first, if it names one.
std::optional<int> FirstStrategyIndex() {
  using remote::MvBaseHintLogicData;
  const auto document = remote::Config().MvBaseHintLogic.Data();
  if (document->LogicTypes().empty()) return std::nullopt;
  const std::string_view token = MvBaseHintLogicData::Values().Name(document->LogicTypes().front());
  const std::vector<std::string>& tokens = BaseHintTokens();
  const auto found = std::ranges::find(tokens, token);
  if (found == tokens.end()) return std::nullopt;
  return static_cast<int>(found - tokens.begin());
}

}  // namespace

void ColourRowLabel(const ui::Toggle& toggle, bool on) {
  Label* label = toggle.GetNode().Parent()->Find("Label")->Get<Label>();
  label->SetStyle(label->Style().Colored(on ? ui::Ink : ui::MutedInk));
}

void TestDialog::InitSwitches() {
  const Prefs& prefs = Prefs::Instance();
  rewarded->SetOn(prefs.GetStateTestAdType("Rewarded"));
  interstitial->SetOn(prefs.GetStateTestAdType("Interstitial"));
  native->SetOn(prefs.GetStateTestAdType("Native"));
  skipping->SetOn(prefs.SkippingAdsIsOn());
  testMode->SetOn(prefs.IsAdTesting());
  logging->SetOn(prefs.TestAdsLogging());
  testNetworks->SetOn(prefs.IsTestAdsNetworks());
  networkList->SetActive(prefs.IsTestAdsNetworks());
  for (const auto& [id, toggle] : networks) {
    toggle->SetOn(prefs.GetStateTestAdsNetwork(id));
    ColourRowLabel(*toggle, toggle->IsOn());
  }

  jackpot->SetOn(prefs.PermanentJackpot());
  wheelGift->SetOn(prefs.PermanentGift());
  skipSpin->SetOn(prefs.IsWheelSkipPermanent());
  ShowIn(*promoCoolDown, std::to_string(remote::Config().MvPromoCoolDown.Value()));
  ShowIn(*promoDuration, std::to_string(remote::Config().MvPromoDuration.Value()));

  const remote::RemoteConfigsManager& config = remote::Config();
  alphabetSorting->SetOn(IsOn(config.MvUsualLvlSortAlphabet));
  alternativeLettering->SetOn(IsOn(config.MvAlternateLetteringIsActive));
  exactWordPosition->SetOn(IsOn(config.MvExactWordPosition));
  endlessCombo->SetOn(Settings().TestEndlessComboEnabled.Value());
  complicatedLevelHint->SetOn(Settings().TestComplicatedLevelHintEnabled.Value());
  decorations->SetOn(Settings().TestLevelCustomizationElementsVisibility.Value());
  letterHitAreas->SetOn(Settings().VisibleColliderLetterTest.Value());
  baseHint->SetOn(Settings().TestBaseHintLogicEnabled.Value());
  ChangeBaseHintParamsVisibility(baseHint->IsOn());
  InitPiggyBank();
}

void TestDialog::ChangeStateTestAd(bool on) {
  if (on == Prefs::Instance().IsAdTesting()) return;
  // The advertising client reads it only as it starts.
  Prefs::Instance().SetIsAdTesting(on);
  world::RequestQuit();
}

void TestDialog::ChangeNetworksState(bool on) {
  Prefs::Instance().SetIsTestAdsNetworks(on);
  networkList->SetActive(on);
}

// Both switches stay stored as shown: turning one on turns the other off in the store as well as on screen.
void TestDialog::SetJackpotAsPermanent(bool on) {
  Prefs::Instance().SetPermanentJackpot(on);
  if (!on) return;
  Prefs::Instance().SetPermanentGift(false);
  wheelGift->SetOn(false);
}

void TestDialog::SetGiftAsPermanent(bool on) {
  Prefs::Instance().SetPermanentGift(on);
  if (!on) return;
  Prefs::Instance().SetPermanentJackpot(false);
  jackpot->SetOn(false);
}

void TestDialog::SetPromoValue(remote::ShellRemoteConfig& shell, ui::TextField& field) {
  if (!Edited(field)) return;
  const int minutes = CheckInputAmount(field.Value(), false);
  CheatManager::Instance().ApplyTestState(shell, std::to_string(minutes));
  ShowIn(field, std::to_string(minutes));
}

void TestDialog::ApplySwitch(remote::ShellRemoteConfig& shell, bool on) {
  CheatManager::Instance().ApplyTestState(shell, on ? "True" : "False");
}

void TestDialog::ChangeBaseHintParamsVisibility(bool on) {
  Settings().TestBaseHintLogicEnabled.SetValue(on);
  baseHintTypeRow->SetActive(on);
  if (!on) return;
  // A document that names no strategy the list knows shows none, and nothing is applied for it.
  const std::optional<int> index = FirstStrategyIndex();
  baseHintType->SetIndex(index.value_or(-1));
  if (index) ChangeBaseHintType(*index);
}

void TestDialog::ChangeBaseHintType(int index) {
  CheatManager::Instance().ApplyTestState(remote::Config().MvBaseHintLogic, BaseHintDocument(BaseHintTokens()[index]));
}

void TestDialog::InitPiggyBank() {
  const Prefs& prefs = Prefs::Instance();
  piggyBankTest->SetOn(prefs.PiggyBankTest());
  piggyBankParams->SetActive(prefs.PiggyBankTest());
  piggyButtonType->SetIndex(prefs.PiggyBankButtonTypeTest());
  for (ui::TextField* field : {&*piggyCapacity, &*piggyOpen, &*piggyIncrement}) field->SetRed(false);
  ShowIn(*piggyCapacity, std::to_string(prefs.PiggyBankMaxCoinsTest()));
  ShowIn(*piggyOpen, std::to_string(prefs.PiggyBankOpenCoinsTest()));
  ShowIn(*piggyIncrement, std::to_string(prefs.PiggyBankIncrementGratuityTest()));
}

void TestDialog::ChangePigTestingState(bool on) {
  piggyBankParams->SetActive(on);
  Prefs& prefs = Prefs::Instance();
  if (on) {
    auto* mechanic = frame::Services().Find<economy::PiggyBankLogicMechanic>();
    if (const economy::PiggyBankProgressElement* step = mechanic ? mechanic->PiggyBankProgressElement() : nullptr) {
      if (prefs.PiggyBankMaxCoinsTest() == -1) prefs.SetPiggyBankMaxCoinsTest(step->PiggyBankMaxCoins());
      if (prefs.PiggyBankIncrementGratuityTest() == -1)
        prefs.SetPiggyBankIncrementGratuityTest(step->PiggyBankIncrementGratuity());
      if (prefs.PiggyBankOpenCoinsTest() == -1) prefs.SetPiggyBankOpenCoinsTest(step->PiggyBankOpenCoins());
    }
  }
  prefs.SetPiggyBankTest(on);
  InitPiggyBank();
}

void TestDialog::SetBankCapacity() {
  if (!Edited(*piggyCapacity)) return;
  const std::optional<int> capacity = ParseInteger(piggyCapacity->Value());
  piggyCapacity->SetRed(!capacity || *capacity <= 0);
  if (piggyCapacity->IsRed()) return;
  Prefs& prefs = Prefs::Instance();
  prefs.SetPiggyBankMaxCoinsTest(*capacity);
  frame::ValueData<int>& coins = economy::PiggyBankStored::Instance().CurrentPiggyBankCoins;
  if (coins.Value() > *capacity) coins.SetValue(*capacity);
  if (prefs.PiggyBankOpenCoinsTest() > *capacity) {
    prefs.SetPiggyBankOpenCoinsTest(*capacity);
    ShowIn(*piggyOpen, std::to_string(*capacity));
    piggyOpen->SetRed(false);
  }
}

void TestDialog::SetOpenBank() {
  if (!Edited(*piggyOpen)) return;
  const std::optional<int> open = ParseInteger(piggyOpen->Value());
  piggyOpen->SetRed(!open || *open <= 0 || *open > Prefs::Instance().PiggyBankMaxCoinsTest());
  if (!piggyOpen->IsRed()) Prefs::Instance().SetPiggyBankOpenCoinsTest(*open);
}

void TestDialog::SetIncrementGratuity() {
  if (!Edited(*piggyIncrement)) return;
  const std::optional<int> increment = ParseInteger(piggyIncrement->Value());
  piggyIncrement->SetRed(!increment || *increment < 0);
  if (!piggyIncrement->IsRed()) Prefs::Instance().SetPiggyBankIncrementGratuityTest(*increment);
}

}  // namespace morvane::testpanel
