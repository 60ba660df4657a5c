#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "dialogs/host/dialog.h"
#include "testpanel/gift_states.h"
#include "testpanel/panel_rules.h"

namespace morvane::remote {
class ShellRemoteConfig;
}

namespace morvane::ui {
class Box;
class Dropdown;
class TextField;
class Toggle;
}  // namespace morvane::ui

namespace morvane::testpanel {

// The developer's window: the player's stocks and level, the advertising switches, the test values of the wheel, the
// sale and the piggy bank, the tester's gift, and the resets. Every control shows the state at each opening and
// changes it at once.
class TestDialog : public dialogs::Dialog {
 public:
  enum class TestInput {
    Money,
    Level,
    SkillPoints,
    HintPointer,
    HintLetter,
    HintLightning,
    HintLightningCount,
    DailyCooldown,
    LevelRateProbability,
    Spins,
    Trains,
  };
  static constexpr int kInputs = static_cast<int>(TestInput::Trains) + 1;

  // From the game screen, a change of level restarts the level once the window has closed.
  void Set(bool isGameScreen);

 private:
  struct GiftRow {
    Ref<ui::Toggle> enabled;
    Ref<ui::Toggle> locked;
    Ref<ui::TextField> amount;
  };

  void Layout(ui::Window& window) override;
  void LayoutInputs(ui::Box& rows);
  void LayoutSwitches(ui::Box& rows);
  void LayoutPiggyBank(ui::Box& rows);
  void LayoutGifts(ui::Box& rows);
  void LayoutButtons(ui::Box& rows);

  // The inputs (test_inputs.cpp).
  void InitInputs();
  void ApplyInput(TestInput input);
  void SetApplyMoney(int money);
  void SetApplyLevel(int level);
  void SetApplySkillPoints(int total);
  void SetDailyCooldown(int minutes);
  void RefreshDailyCooldown();

  // The switches (test_switches.cpp).
  void InitSwitches();
  void ChangeStateTestAd(bool on);
  void ChangeNetworksState(bool on);
  void SetJackpotAsPermanent(bool on);
  void SetGiftAsPermanent(bool on);
  void SetPromoValue(remote::ShellRemoteConfig& shell, ui::TextField& field);
  void ApplySwitch(remote::ShellRemoteConfig& shell, bool on);
  void ChangeBaseHintParamsVisibility(bool on);
  void ChangeBaseHintType(int index);
  void InitPiggyBank();
  void ChangePigTestingState(bool on);
  void SetBankCapacity();
  void SetOpenBank();
  void SetIncrementGratuity();

  // The visitors (test_retention.cpp).
  void LayoutRetention(ui::Box& rows);
  void InitRetention();
  void RefreshRetention();
  void ChangeRetentionMechanicState(int index, bool on);
  void ChangeRetentionField(ui::TextField& field, std::string RetentionParams::* param);
  void UpdateMvIncreaseSessionMechList();

  // The tester's gift (test_gifts.cpp).
  void InitGifts();
  void SaveGiftStates();
  void ChangeGiftItemState(TestGiftItemState state);
  void RefreshGifts();

  // The buttons (test_actions.cpp).
  void Fps(bool on);
  void OnClickCopyCloudMessaging();
  void OnClickOpenAllAvailableCollections();
  void ResetAds();
  void ResetGame();
  void StartGrandTour();
  void ClearTutorials();

  // A field shows a value; Edited tells whether the tester has changed it since. Leaving a field as it was shown
  // changes nothing, so that a look at the lightning field's "remote" stores no count.
  void ShowIn(ui::TextField& field, std::string text);
  bool Edited(const ui::TextField& field) const;

  std::array<Ref<ui::TextField>, kInputs> inputs;
  std::map<const ui::TextField*, std::string> _shown;
  Ref<ui::Toggle> fpsToggle;

  Ref<ui::Toggle> rewarded, interstitial, native, skipping, testMode, logging;
  Ref<ui::Toggle> testNetworks;
  Ref<Node> networkList;
  std::vector<std::pair<std::string, Ref<ui::Toggle>>> networks;
  Ref<ui::Toggle> jackpot, wheelGift, skipSpin;
  Ref<ui::TextField> promoCoolDown, promoDuration;
  Ref<ui::Toggle> alphabetSorting, alternativeLettering, exactWordPosition;
  Ref<ui::Toggle> endlessCombo, complicatedLevelHint, decorations, letterHitAreas;
  Ref<ui::Toggle> baseHint;
  Ref<Node> baseHintTypeRow;
  Ref<ui::Dropdown> baseHintType;

  Ref<ui::Toggle> piggyBankTest;
  Ref<Node> piggyBankParams;
  Ref<ui::TextField> piggyCapacity, piggyOpen, piggyIncrement;
  Ref<ui::Dropdown> piggyButtonType;

  std::array<Ref<ui::Toggle>, 4> retentionMechanics;
  Ref<ui::TextField> includeLevel, goldenCoins, goldenRepeat;
  Ref<Node> goldenParams;
  RetentionParams _retentionParams;
  RetentionSwitches _retentionSwitches;

  Ref<ui::Toggle> giftOverride;
  Ref<Node> giftRowsNode;
  std::vector<GiftRow> giftRows;
  TestGiftItemStates _giftStates;

  Ref<Node> _overlay;
  bool _isGameScreen = false;
  bool _isRegisteredRestartAction = false;
};

void ShowTestDialog(bool isGameScreen);

// A row's label reads dark while its switch is on and pale while it is off.
void ColourRowLabel(const ui::Toggle& toggle, bool on);

}  // namespace morvane::testpanel
