/*
 * Shows the tester's switches and fields and puts each change where it takes effect. The Init
 * methods read stored keys, settings and remote configs into the widgets; the change methods write
 * to those keys and settings, or hand a text to CheatManager as the test state of a remote config.
 * Rows that matter only while a switch is on are shown and hidden with it. Text fields are checked
 * with Edited first, so leaving one untouched writes nothing.
 */
#include "economy/ads/advertising.h"
#include "economy/piggy_bank/piggy_bank_logic_mechanic.h"
#include "economy/piggy_bank/piggy_bank_settings_data.h"
#include "economy/piggy_bank/piggy_bank_stored.h"
#include "engine/scene/world.h"
#include "engine/text/label.h"
#include "frame/registry/manager_singletons.h"
#include "frame/storage/game_settings.h"
#include "remote/config/remote_configs_manager.h"
#include "remote/documents/hint_documents.h"
#include "testpanel/cheat_manager.h"
#include "testpanel/panel_choices.h"
#include "testpanel/panel_keys.h"
#include "testpanel/panel_rules.h"
#include "testpanel/test_dialog.h"
#include "ui/dropdown.h"
#include "ui/widgets.h"

namespace morvane::testpanel {
namespace {

frame::LocaleDataBase& Settings() { return frame::GameSettings::Instance().LocaleDataBase; }

bool IsOn(const remote::BoolShellRemoteConfig& shell) { return shell.Value(); }

// The entry of the strategy that the hint document tries first, if it names one.
std::optional<int> FirstStrategyIndex() {
  using remote::MvBaseHintLogicData;
  const auto document = remote::Config().MvBaseHintLogic.Data();
  // Checked before front(), which needs at least one entry.
  if (document->LogicTypes().empty()) return std::nullopt;
  const std::string_view token = MvBaseHintLogicData::Values().Name(document->LogicTypes().front());
  const std::vector<std::string>& tokens = BaseHintTokens();
  const auto found = std::ranges::find(tokens, token);
  // The position in BaseHintTokens serves as the index of the dropdown; a name that is not among
  // them gives none.
  if (found == tokens.end()) return std::nullopt;
  return static_cast<int>(found - tokens.begin());
}

}  // namespace

void ColourRowLabel(const ui::Toggle& toggle, bool on) {
  // The toggle must share its parent with a child named "Label" that carries a Label, as the rows
  // of the panel do.
  Label* label = toggle.GetNode().Parent()->Find("Label")->Get<Label>();
  label->SetStyle(label->Style().Colored(on ? ui::Ink : ui::MutedInk));
}

void TestDialog::InitSwitches() {
  PanelKeys& keys = Keys();
  rewarded->SetOn(keys.AdTypeOn("Rewarded"));
  interstitial->SetOn(keys.AdTypeOn("Interstitial"));
  native->SetOn(keys.AdTypeOn("Native"));
  skipping->SetOn(keys.SkippingAdsIsOn());
  testMode->SetOn(keys.IsAdTesting());
  logging->SetOn(keys.TestAdsLogging());
  testNetworks->SetOn(keys.IsTestAdsNetworks());
  networkList->SetActive(keys.IsTestAdsNetworks());
  for (const auto& [id, toggle] : networks) {
    toggle->SetOn(keys.AdsNetworkOn(id));
    ColourRowLabel(*toggle, toggle->IsOn());
  }

  jackpot->SetOn(keys.PermanentJackpot());
  wheelGift->SetOn(keys.PermanentGift());
  skipSpin->SetOn(keys.IsWheelSkipPermanent());
  // Shown through ShowIn, so that SetPromoValue can tell the tester's text from this one.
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
  // Does more than show the row: it stores the setting again and, when on, applies the document
  // for the first strategy, so filling the panel can also reach CheatManager.
  ChangeBaseHintParamsVisibility(baseHint->IsOn());
  InitPiggyBank();
}

void TestDialog::ChangeStateTestAd(bool on) {
  // This method ends the game, so a call that brings no change has to leave before that.
  if (on == Keys().IsAdTesting()) return;
  // The advertising client reads it only as it starts.
  Keys().SetIsAdTesting(on);
  world::RequestQuit();
}

void TestDialog::ChangeNetworksState(bool on) {
  Keys().SetIsTestAdsNetworks(on);
  networkList->SetActive(on);
}

// Both switches stay stored as shown: turning one on turns the other off in the store as well as on screen.
void TestDialog::SetJackpotAsPermanent(bool on) {
  Keys().SetPermanentJackpot(on);
  // Turning one off leaves the other alone, so both may be off at once.
  if (!on) return;
  Keys().SetPermanentGift(false);
  wheelGift->SetOn(false);
}

void TestDialog::SetGiftAsPermanent(bool on) {
  Keys().SetPermanentGift(on);
  if (!on) return;
  Keys().SetPermanentJackpot(false);
  jackpot->SetOn(false);
}

void TestDialog::SetPromoValue(remote::ShellRemoteConfig& shell, ui::TextField& field) {
  if (!Edited(field)) return;
  const int minutes = CheckInputAmount(field.Value(), false);
  CheatManager::Instance().ApplyTestState(shell, std::to_string(minutes));
  // Shows the number that was applied, in case CheckInputAmount changed what was typed, and makes
  // the field count as unedited again.
  ShowIn(field, std::to_string(minutes));
}

void TestDialog::ApplySwitch(remote::ShellRemoteConfig& shell, bool on) {
  CheatManager::Instance().ApplyTestState(shell, on ? "True" : "False");
}

void TestDialog::ChangeBaseHintParamsVisibility(bool on) {
  Settings().TestBaseHintLogicEnabled.SetValue(on);
  baseHintTypeRow->SetActive(on);
  // Switching off stores the setting and hides the row; a strategy applied earlier is not taken
  // back here.
  if (!on) return;
  // A document that names no strategy the list knows shows none, and nothing is applied for it.
  const std::optional<int> index = FirstStrategyIndex();
  baseHintType->SetIndex(index.value_or(-1));
  if (index) ChangeBaseHintType(*index);
}

// The index must be a place in BaseHintTokens. The -1 that stands for no choice in the dropdown
// must not come here.
void TestDialog::ChangeBaseHintType(int index) {
  CheatManager::Instance().ApplyTestState(remote::Config().MvBaseHintLogic, BaseHintDocument(BaseHintTokens()[index]));
}

void TestDialog::InitPiggyBank() {
  PanelKeys& keys = Keys();
  piggyBankTest->SetOn(keys.PiggyBankTest());
  piggyBankParams->SetActive(keys.PiggyBankTest());
  piggyButtonType->SetIndex(keys.PiggyBankButtonTypeTest());
  // The stored numbers are about to replace any refused text, so its red mark goes too.
  for (ui::TextField* field : {&*piggyCapacity, &*piggyOpen, &*piggyIncrement}) field->SetRed(false);
  ShowIn(*piggyCapacity, std::to_string(keys.PiggyBankMaxCoinsTest()));
  ShowIn(*piggyOpen, std::to_string(keys.PiggyBankOpenCoinsTest()));
  ShowIn(*piggyIncrement, std::to_string(keys.PiggyBankIncrementGratuityTest()));
}

void TestDialog::ChangePigTestingState(bool on) {
  piggyBankParams->SetActive(on);
  PanelKeys& keys = Keys();
  if (on) {
    auto* mechanic = frame::Services().Find<economy::PiggyBankLogicMechanic>();
    // Here -1 stands for a test value not yet set, and only such values are filled from the
    // current step: a capacity of -1 with a step of 500 becomes 500, while a stored 300 stays.
    // Without a mechanic or a step they remain -1.
    if (const economy::PiggyBankProgressElement* step = mechanic ? mechanic->PiggyBankProgressElement() : nullptr) {
      if (keys.PiggyBankMaxCoinsTest() == -1) keys.SetPiggyBankMaxCoinsTest(step->PiggyBankMaxCoins());
      if (keys.PiggyBankIncrementGratuityTest() == -1)
        keys.SetPiggyBankIncrementGratuityTest(step->PiggyBankIncrementGratuity());
      if (keys.PiggyBankOpenCoinsTest() == -1) keys.SetPiggyBankOpenCoinsTest(step->PiggyBankOpenCoins());
    }
  }
  // Switched on only after the values are filled, because the piggy bank reads the same keys once
  // the test is on.
  keys.SetPiggyBankTest(on);
  InitPiggyBank();
}

void TestDialog::SetBankCapacity() {
  if (!Edited(*piggyCapacity)) return;
  const std::optional<int> capacity = ParseInteger(piggyCapacity->Value());
  // A text that is not a whole number above 0 turns the field red and stays there to be corrected;
  // nothing is stored.
  piggyCapacity->SetRed(!capacity || *capacity <= 0);
  if (piggyCapacity->IsRed()) return;
  PanelKeys& keys = Keys();
  keys.SetPiggyBankMaxCoinsTest(*capacity);
  frame::ValueData<int>& coins = economy::PiggyBankStored::Instance().CurrentPiggyBankCoins;
  // Neither the saved coins nor the opening amount may exceed the capacity. With a new capacity of
  // 100, 150 saved coins become 100 and an opening amount of 120 becomes 100, while 80 would stay
  // in either case.
  if (coins.Value() > *capacity) coins.SetValue(*capacity);
  if (keys.PiggyBankOpenCoinsTest() > *capacity) {
    keys.SetPiggyBankOpenCoinsTest(*capacity);
    ShowIn(*piggyOpen, std::to_string(*capacity));
    piggyOpen->SetRed(false);
  }
}

void TestDialog::SetOpenBank() {
  if (!Edited(*piggyOpen)) return;
  const std::optional<int> open = ParseInteger(piggyOpen->Value());
  // Allowed from 1 up to the stored capacity: with 100 stored, 100 is taken and 101 turns red. The
  // empty case is tested first, so the number is read only when there is one.
  piggyOpen->SetRed(!open || *open <= 0 || *open > Keys().PiggyBankMaxCoinsTest());
  if (!piggyOpen->IsRed()) Keys().SetPiggyBankOpenCoinsTest(*open);
}

void TestDialog::SetIncrementGratuity() {
  if (!Edited(*piggyIncrement)) return;
  const std::optional<int> increment = ParseInteger(piggyIncrement->Value());
  // Unlike the capacity and the opening amount, an increment of 0 is accepted.
  piggyIncrement->SetRed(!increment || *increment < 0);
  if (!piggyIncrement->IsRed()) Keys().SetPiggyBankIncrementGratuityTest(*increment);
}

}  // namespace morvane::testpanel
