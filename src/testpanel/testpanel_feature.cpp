/*
 * Connects the test panel to the rest of the game through RegisterTestPanel. DriveSwitches hands
 * small functions to the ads, wheel, piggy bank, puzzle and other parts; they read the stored keys
 * and settings when called, so a change in the panel needs no new registration. The other steps
 * add the button in the settings window, a start step, the ad networks switched off and the
 * drawing of hit areas.
 */
#include "testpanel/testpanel_feature.h"

#include "analytics/core/analytics_manager.h"
#include "dialogs/host/dialog_controller.h"
#include "dialogs/settings/settings_dialog.h"
#include "economy/ads/advertising.h"
#include "economy/piggy_bank/piggy_bank_settings_data.h"
#include "economy/store/bottom_area/bottom_area.h"
#include "economy/wheel/choose_random_value.h"
#include "engagement/country_pictures/custom_game_screen_view.h"
#include "frame/registry/manager_singletons.h"
#include "frame/screens/screens_controller.h"
#include "frame/storage/game_settings.h"
#include "mechanics/book/book_logic_mechanic.h"
#include "mechanics/hints/lightning_logic_mechanic.h"
#include "puzzle/mechanics/puzzle_signals.h"
#include "puzzle/platter/letter_select_view.h"
#include "puzzle/platter/word_check.h"
#include "remote/backend/backend_manager.h"
#include "remote/config/remote_configs_manager.h"
#include "remote/documents/gift_documents.h"
#include "testpanel/cheat_manager.h"
#include "testpanel/panel_choices.h"
#include "testpanel/panel_keys.h"
#include "testpanel/test_dialog.h"
#include "ui/box.h"

namespace morvane::testpanel {
namespace {

constexpr Color kHitAreaColor = Color::Hex(0x2A8FD4, 0.35f);

// Handed on as a function and not as a result, so the answer is taken at the time of the question
// and not at registration.
bool IsCheatPanel() { return kCheatPanel.Value(); }
frame::LocaleDataBase& Settings() { return frame::GameSettings::Instance().LocaleDataBase; }

// Opens the panel once the settings window has gone, from whichever screen it was opened on.
void MakeSettingsButton(Node& slot) {
  auto& button = ui::Box(slot).Button(
      {.name = "TestPanel", .text = ui::Literal("Test panel"), .tone = ui::Cheese, .at = ui::Fill()});
  // Half of the missing height goes into the margin: with a slot 60 high and a smallest target of
  // 88, say, it is (88 - 60) / 2 = 14. A slot that is tall enough gets 0.
  button.hitMargin = Vec2(0, std::max(0.f, ui::kSmallestTarget - slot.Height()) / 2);
  // Held as a Ref because the button may be gone once the settings window has closed; the closing
  // listener tests it before use.
  const Ref<ui::Button> ref = button;
  button.Click.Subscribe(button, [ref] {
    auto* settings = dialogs::Host().Find<dialogs::SettingsDialog>();
    if (!settings) return;
    // Stays off until the close has finished, so a second tap cannot subscribe a second opening of
    // the panel.
    ref->SetInteractable(false);
    // Read at the tap and carried along by value, so the panel is told the screen it was asked for
    // from.
    const bool isGameScreen = frame::Services().ScreensController().CurrentScreenState() == frame::ScreensState::Game;
    // Subscribed before Close is called, so that a close which finishes at once is not missed.
    settings->EventCloseFinish.Subscribe(settings, [ref, isGameScreen] {
      if (ref) ref->SetInteractable(true);
      ShowTestDialog(isGameScreen);
    });
    settings->Close(false);
  });
}

// Each letter's hit area, drawn over it in its own shape while the tester asks for it.
void DrawHitAreas(const std::vector<puzzle::LetterSelectView*>& letters) {
  const bool shows = IsCheatPanel() && frame::GameSettings::Instance().LocaleDataBase.VisibleColliderLetterTest.Value();
  const bool isCircle = remote::Config().MvColliderWordSpellsLogic.Value();
  for (puzzle::LetterSelectView* letter : letters) {
    Node& area = letter->HitArea();
    Node* drawn = area.Find("HitAreaShape");
    // An area gets no shape until one is first wanted; after that the same shape is found by its
    // name and only shown or hidden.
    if (!drawn && !shows) continue;
    if (!drawn) {
      drawn = &ui::Box(area).Image({.name = "HitAreaShape", .at = ui::Fill(), .color = kHitAreaColor}).GetNode();
    }
    drawn->SetActive(shows);
    // Set on each pass, so a shape made earlier also follows the config: a disc for circles, a
    // rounded box otherwise.
    drawn->Get<Image>()->SetSprite(isCircle ? "ui/disc" : "ui/rounded");
  }
}

// The switches of the panel, each handed to the place that it changes. Most hold only while the panel is on; the
// rest, as they always did, hold while they are stored.
void DriveSwitches() {
  // Without the panel each kind of ad counts as on; with it the tester's switch decides. The test
  // ads and the mediation log answer from their keys alone.
  economy::SetAdTesting({.isKindOn = [](std::string_view kind) { return !IsCheatPanel() || Keys().AdTypeOn(kind); },
                         .skipsShows = [] { return IsCheatPanel() && Keys().SkippingAdsIsOn(); },
                         .testAds = [] { return Keys().IsAdTesting(); },
                         .verboseLog = IsCheatPanel,
                         .mediationLog = [] { return Keys().TestAdsLogging(); }});
  analytics::AnalyticsManager::SetLogsReports(IsCheatPanel);
  // An empty optional means that there is no override, which keeps it apart from a stored amount
  // of 0.
  mechanics::LightningLogicMechanic::SetCountOverride(
      [] { return Keys().HasTestLightningAmount() ? std::optional(Keys().TestLightningAmount()) : std::nullopt; });
  puzzle::WordCheck::SetEndlessCombo([] { return Settings().TestEndlessComboEnabled.Value(); });
  mechanics::BoardWithRopeLogicMechanic::SetWarnsEveryLevel(
      [] { return Settings().TestComplicatedLevelHintEnabled.Value(); });
  // The setting says whether the elements are visible and the receiver asks whether they are
  // hidden, hence the negation.
  engagement::CustomGameScreenView::SetHidden(
      [] { return !Settings().TestLevelCustomizationElementsVisibility.Value(); });
  economy::BottomAreaManager::SetRateWeight([] {
    const frame::ValueData<int>& weight = Settings().TestLevelRateProbability;
    // HasKey tells a weight that was never stored from one stored as 0: the first gives no
    // override, the second overrides with 0.
    return weight.HasKey() ? std::optional(weight.Value()) : std::nullopt;
  });
  remote::SetGiftValuesOverride([]() -> std::optional<std::string> {
    if (!IsCheatPanel() || !Settings().TestOverrideGiftParamsEnabled.Value()) return std::nullopt;
    // This is the text that TestDialog::SaveGiftStates writes, so edits in the gift rows arrive
    // here through the settings.
    return Settings().TestGiftBoxValues.Value();
  });
  // The permanent gift and jackpot need the panel to be on, while skipping the spin depends on its
  // key alone.
  economy::ChooseRandomValue::SetWheelTesting(
      {.permanentGift = [] { return IsCheatPanel() && Keys().PermanentGift(); },
       .permanentJackpot = [] { return IsCheatPanel() && Keys().PermanentJackpot(); },
       .skipsSpin = [] { return Keys().IsWheelSkipPermanent(); }});
  // Only isOn asks for the panel. The other getters return the keys as they stand, even a -1 that
  // was never filled, so their values mean something only while isOn holds. The setters write to
  // the keys that the panel's own fields show.
  economy::SetPiggyBankTesting({.isOn = [] { return IsCheatPanel() && Keys().PiggyBankTest(); },
                                .buttonType = [] { return Keys().PiggyBankButtonTypeTest(); },
                                .incrementGratuity = [] { return Keys().PiggyBankIncrementGratuityTest(); },
                                .openCoins = [] { return Keys().PiggyBankOpenCoinsTest(); },
                                .maxCoins = [] { return Keys().PiggyBankMaxCoinsTest(); },
                                .setOpenCoins = [](int coins) { Keys().SetPiggyBankOpenCoinsTest(coins); },
                                .setMaxCoins = [](int coins) { Keys().SetPiggyBankMaxCoinsTest(coins); }});
}

}  // namespace

void RegisterTestPanel() {
  DriveSwitches();
  remote::BackendManager::AddStartStep(CheatManager::ActivateIfNeed);
  dialogs::RegisterSettingsButton({.make = MakeSettingsButton, .isShown = IsCheatPanel});
  economy::AdMediationInitializer::AddDisabledNetworks(NetworksSwitchedOff);
  // Owned by the process and not by a window, so the shapes are drawn whether or not the panel is
  // open.
  puzzle::Signals().HitAreasSized.Subscribe(Owner::Process(), DrawHitAreas);
}

}  // namespace morvane::testpanel
