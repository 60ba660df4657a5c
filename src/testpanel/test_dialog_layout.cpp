/*
 * Builds the panel's scrolling list of rows and ties each control to the method or setter that
 * acts on it. Layout runs through the groups from top to bottom, and each adds its rows to the
 * same Box, so the order of the calls is the order on the screen. Small helpers put a label on the
 * left of a row and a control on its right. Switches act as they change, number fields once their
 * editing ends. The controls get no values here: the dialog keeps Refs to them, through which the
 * opening code fills them in.
 */
#include "engine/text/label.h"
#include "remote/config/remote_configs_manager.h"
#include "testpanel/panel_choices.h"
#include "testpanel/panel_rules.h"
#include "testpanel/test_dialog.h"
#include "ui/window.h"

namespace morvane::testpanel {
namespace {

constexpr float kRowWidth = 500;
constexpr float kRowHeight = 72;
constexpr float kLabelWidth = 250;
// Insets run from a row's edge to the middle of a control. A label 250 wide that starts 20 in has
// its middle at 20 + 125 = 145.
constexpr float kLabelInset = 20 + kLabelWidth / 2;
constexpr float kToggleInset = 70;
constexpr Vec2 kFieldSize{200, 64};
// The margin plus half the field's width. The field begins 500 - 220 = 280 from the left, 10 past
// the end of a full label at 270.
constexpr float kFieldInset = 20 + 100;
// A drop-down shows its longest entry on one line; the short label beside it gives it the room.
constexpr Vec2 kDropdownSize{300, 64};
// The drop-down reaches 320 in from the right and so begins at 180 from the left. A label of 150
// ends at 170, while the usual 250 would overlap it by 90.
constexpr float kDropdownInset = 20 + 150;
constexpr float kDropdownLabelWidth = 150;
constexpr Vec2 kButtonSize{kRowWidth, 76};
constexpr float kPanelHeight = 1010;
// A gift's row holds its amount and two switches, on and paid, side by side under the headings of their columns.
constexpr float kGiftLabelWidth = 100;
constexpr float kToggleWidth = 104;
// Wide enough apart that a knob standing out of its track never touches its neighbour's.
constexpr float kGiftToggleGap = 20;
constexpr float kGiftLockedInset = kToggleInset;
// Measured from the right, the paid switch covers 18 to 122 and this one, with its middle at 194,
// covers 142 to 246, which leaves the gap of 20 between them.
constexpr float kGiftEnabledInset = kGiftLockedInset + kToggleWidth + kGiftToggleGap;
constexpr Vec2 kGiftAmountSize{120, 64};
// 194 + 52 + 8 + 60 = 314, so the field covers 254 to 374 from the right. It begins 126 from the
// left, only 6 past the gift's label, which ends at 120: widening any of these columns needs room
// from another.
constexpr float kGiftAmountInset = kGiftEnabledInset + kToggleWidth / 2 + 8 + kGiftAmountSize.x / 2;

ui::Box Row(ui::Box& rows, std::string name, std::string_view label, float labelWidth = kLabelWidth) {
  ui::Box row = rows.Inset({.name = std::move(name), .size = {kRowWidth, kRowHeight}});
  // A narrower label moves left by half of the width it gives up, which keeps its left edge at 20.
  // For a width of 150 the middle is 145 - 50 = 95, and 95 - 75 is 20 again.
  row.Label({.name = "Label",
             .text = ui::Literal(label),
             .style = ui::Body.Sized(24).Aligned(Align::Left),
             .at = ui::Left(kLabelInset - (kLabelWidth - labelWidth) / 2),
             .size = {labelWidth, 0}});
  return row;
}

void Heading(ui::Box& rows, std::string_view text) {
  rows.Label({.name = "Heading", .text = ui::Literal(text), .style = ui::Heading.Sized(28), .size = {kRowWidth, 52}});
}

// The row's Box is a temporary that ends with this statement, while the returned Ref is kept by
// the dialog. The Box serves only to build the row.
Ref<ui::Toggle> ToggleRow(ui::Box& rows, std::string name, std::string_view label, std::function<void(bool)> onChange) {
  return &Row(rows, std::move(name), label).Toggle({.at = ui::Right(kToggleInset), .onChange = std::move(onChange)});
}

// Eleven characters hold the longest int, -2147483648. A longer number of plain digits, such as
// 99999999999, still fits the field, but ParseInteger gives nothing for it.
Ref<ui::TextField> FieldRow(ui::Box& rows, std::string name, std::string_view label) {
  return &Row(rows, std::move(name), label).Field({.maxLength = 11, .at = ui::Right(kFieldInset), .size = kFieldSize});
}

}  // namespace

// Meant to run once for a dialog: networks and giftRows are appended to without being cleared, so
// a second run would list their rows twice.
void TestDialog::Layout(ui::Window& window) {
  window.Frame({.title = ui::Literal("Test panel"), .height = kPanelHeight, .onClose = [this] { Close(false); }});
  // Set before the groups are laid out, because the drop-downs of the switches and the piggy bank
  // copy it as they are built.
  _overlay = window.Panel().GetNode();
  ScrollView& list = window.List({.name = "Rows", .at = ui::Fill({0, 8, 0, 16}), .spacing = 8, .padding = 8});
  ui::Box rows(list.Content());
  LayoutButtons(rows);
  LayoutInputs(rows);
  LayoutSwitches(rows);
  LayoutPiggyBank(rows);
  LayoutRetention(rows);
  LayoutGifts(rows);
}

void TestDialog::LayoutButtons(ui::Box& rows) {
  fpsToggle = ToggleRow(rows, "FpsToggle", "Frame rate", [this](bool on) { Fps(on); });
  // The buttons show no state, so unlike the toggle above they are not kept in members.
  const auto button = [&](std::string name, std::string_view text, ui::Tone tone, Action onClick) {
    rows.Button({.name = std::move(name),
                 .text = ui::Literal(text),
                 .tone = tone,
                 .size = kButtonSize,
                 .onClick = std::move(onClick)});
  };
  button("AdTestScreen", "Ad test screen", ui::Sky, [] { ShowAdTestScreen(); });
  button("CopyPushToken", "Copy push token", ui::Sky, [this] { OnClickCopyCloudMessaging(); });
  button("OpenAllCollections", "Open all postcards", ui::Sky, [this] { OnClickOpenAllAvailableCollections(); });
  button("ResetTutorials", "Reset tutorials", ui::Cheese, [this] { ClearTutorials(); });
  button("GrandTour", "Grand tour", ui::Cheese, [this] { StartGrandTour(); });
  button("ResetAds", "Reset ads", ui::Tomato, [this] { ResetAds(); });
  button("ResetGame", "Reset game", ui::Tomato, [this] { ResetGame(); });
}

void TestDialog::LayoutInputs(ui::Box& rows) {
  Heading(rows, "Player");
  // In the order of TestInput, since a row's index is cast to that enum below. A new input needs
  // its pair at the same place here; with one too few, the last pair would hold null names.
  // kInputs in turn counts on Trains being the last value.
  static constexpr std::array<std::pair<const char*, const char*>, kInputs> kRows{{
      {"Money", "Coins"},
      {"Level", "Level"},
      {"SkillPoints", "Skill points"},
      {"HintPointer", "Pointer hints"},
      {"HintLetter", "Letter hints"},
      {"HintLightning", "Lightning hints"},
      {"HintLightningCount", "Lightning letters"},
      {"DailyCooldown", "Order cool-down, min"},
      {"LevelRateProbability", "Rating weight"},
      {"Spins", "Wheel spins"},
      {"Trains", "Trains"},
  }};
  for (int index = 0; index < kInputs; ++index) {
    inputs[index] = FieldRow(rows, kRows[index].first, kRows[index].second);
    // The index is captured by value, as the handler runs long after the loop has ended.
    inputs[index]->EditEnded.Subscribe(
        this, [this, index](const std::string&) { ApplyInput(static_cast<TestInput>(index)); });
  }
}

void TestDialog::LayoutSwitches(ui::Box& rows) {
  Heading(rows, "Advertising");
  // The quoted type is part of the key that the choice is stored under, unlike the row's name and
  // label, so changing it would lose the tester's saved choice.
  rewarded = ToggleRow(rows, "Rewarded", "Rewarded videos", [](bool on) { SetTestAdType("Rewarded", on); });
  interstitial = ToggleRow(rows, "Interstitial", "Interstitials", [](bool on) { SetTestAdType("Interstitial", on); });
  native = ToggleRow(rows, "Native", "Own videos", [](bool on) { SetTestAdType("Native", on); });
  skipping = ToggleRow(rows, "SkipAds", "Skip ads", [](bool on) { SetSkippingAds(on); });
  testMode = ToggleRow(rows, "AdTestMode", "Test mode (quits)", [this](bool on) { ChangeStateTestAd(on); });
  logging = ToggleRow(rows, "AdLogging", "Ad log", [](bool on) { SetAdLogging(on); });
  testNetworks = ToggleRow(rows, "TestNetworks", "Choose networks", [this](bool on) { ChangeNetworksState(on); });
  // The networks get a column of their own, so that their rows can be handled together through one
  // node.
  ui::Box list = rows.Column({.name = "Networks", .spacing = 8});
  networkList = list.GetNode();
  for (const std::string& id : TestNetworkIds()) {
    // The handler colours the label of its own toggle, which does not exist until the row is
    // built. The row is therefore made without a handler, which is subscribed afterwards with
    // copies of the id and the Ref.
    const Ref<ui::Toggle> toggle = ToggleRow(list, "Network_" + id, id, {});
    toggle->Changed.Subscribe(this, [id, toggle](bool on) {
      SetTestNetwork(id, on);
      ColourRowLabel(*toggle, on);
    });
    networks.emplace_back(id, toggle);
  }

  Heading(rows, "Wheel and sale");
  jackpot = ToggleRow(rows, "Jackpot", "Always the jackpot", [this](bool on) { SetJackpotAsPermanent(on); });
  wheelGift = ToggleRow(rows, "WheelGift", "Always the gift", [this](bool on) { SetGiftAsPermanent(on); });
  skipSpin = ToggleRow(rows, "SkipSpin", "Skip the spin", [](bool on) { SetSpinSkip(on); });
  promoCoolDown = FieldRow(rows, "PromoCoolDown", "Sale cool-down, min");
  promoDuration = FieldRow(rows, "PromoDuration", "Sale duration, min");
  // Both sale fields share SetPromoValue, told apart by the shell and the field. It gets the field
  // rather than the text, as ShowIn and Edited also work on a field.
  promoCoolDown->EditEnded.Subscribe(
      this, [this](const std::string&) { SetPromoValue(remote::Config().MvPromoCoolDown, *promoCoolDown); });
  promoDuration->EditEnded.Subscribe(
      this, [this](const std::string&) { SetPromoValue(remote::Config().MvPromoDuration, *promoDuration); });

  Heading(rows, "Levels");
  // These three change remote switches and so go through ApplySwitch, while the four after them
  // store a setting directly.
  alphabetSorting = ToggleRow(rows, "AlphabeticalWords", "Alphabetical words",
                              [this](bool on) { ApplySwitch(AlphabetSortingShell(), on); });
  alternativeLettering = ToggleRow(rows, "TapLettering", "Tapping letters",
                                   [this](bool on) { ApplySwitch(AlternativeLetteringShell(), on); });
  exactWordPosition = ToggleRow(rows, "ExactWordPosition", "Exact word position",
                                [this](bool on) { ApplySwitch(ExactWordPositionShell(), on); });
  endlessCombo = ToggleRow(rows, "EndlessCombo", "Endless combo", [](bool on) { SetEndlessCombo(on); });
  complicatedLevelHint =
      ToggleRow(rows, "HardLevelWarning", "Hard-level warning", [](bool on) { SetComplicatedLevelHint(on); });
  decorations = ToggleRow(rows, "Decorations", "Decorations", [](bool on) { SetDecorations(on); });
  letterHitAreas = ToggleRow(rows, "LetterHitAreas", "Letter hit areas", [](bool on) { SetLetterHitAreas(on); });
  baseHint =
      ToggleRow(rows, "BaseHint", "Letter hint strategy", [this](bool on) { ChangeBaseHintParamsVisibility(on); });
  ui::Box typeRow = Row(rows, "BaseHintType", "Strategy", kDropdownLabelWidth);
  baseHintTypeRow = typeRow.GetNode();
  // The entries are the tokens themselves, so the index handed to ChangeBaseHintType counts in the
  // order of BaseHintTokens.
  baseHintType = &typeRow.Dropdown({.entries = BaseHintTokens(),
                                    .at = ui::Right(kDropdownInset),
                                    .size = kDropdownSize,
                                    .overlay = _overlay,
                                    .onChange = [this](int index) { ChangeBaseHintType(index); }});
}

void TestDialog::LayoutPiggyBank(ui::Box& rows) {
  Heading(rows, "Piggy bank");
  piggyBankTest = ToggleRow(rows, "PiggyBankTest", "Test values", [this](bool on) { ChangePigTestingState(on); });
  ui::Box params = rows.Column({.name = "PiggyBankParams", .spacing = 8});
  piggyBankParams = params.GetNode();
  piggyCapacity = FieldRow(params, "PiggyCapacity", "Capacity");
  piggyOpen = FieldRow(params, "PiggyOpen", "Opens at");
  piggyIncrement = FieldRow(params, "PiggyIncrement", "Tip per level");
  piggyCapacity->EditEnded.Subscribe(this, [this](const std::string&) { SetBankCapacity(); });
  piggyOpen->EditEnded.Subscribe(this, [this](const std::string&) { SetOpenBank(); });
  piggyIncrement->EditEnded.Subscribe(this, [this](const std::string&) { SetIncrementGratuity(); });
  // The position of an entry is the number that is stored, 0 to 2, with Ignore as the default.
  // Reordering the entries would give saved numbers another meaning.
  piggyButtonType = &Row(params, "PiggyButtonType", "Button", kDropdownLabelWidth)
                         .Dropdown({.entries = {"Ignore", "Video", "Iap"},
                                    .at = ui::Right(kDropdownInset),
                                    .size = kDropdownSize,
                                    .overlay = _overlay,
                                    .onChange = [](int index) { SetPiggyButtonType(index); }});
}

void TestDialog::LayoutGifts(ui::Box& rows) {
  Heading(rows, "Gift boxes");
  // The setting is stored before RefreshGifts runs, so that a refresh finds the new value and not
  // the one before the click.
  giftOverride = ToggleRow(rows, "GiftOverride", "The tester's gift", [this](bool on) {
    SetGiftOverride(on);
    RefreshGifts();
  });
  ui::Box list = rows.Column({.name = "GiftRows", .spacing = 8});
  giftRowsNode = list.GetNode();
  ui::Box columns = list.Group({.name = "Columns", .size = {kRowWidth, 36}});
  // The headings take the same insets as the controls below them, so a column moves as a whole
  // when its constant changes.
  for (const auto& [text, inset] : {std::pair{"Amount", kGiftAmountInset}, std::pair{"On", kGiftEnabledInset},
                                    std::pair{"Paid", kGiftLockedInset}}) {
    columns.Label({.name = text,
                   .text = ui::Literal(text),
                   .style = ui::Body.Sized(22),
                   .at = ui::Right(inset),
                   .size = {kToggleWidth, 0}});
  }
  for (const std::string& name : GiftValueTypeNames()) {
    ui::Box row = Row(list, "Gift" + name, name, kGiftLabelWidth);
    // This reference holds only until the next emplace_back, which may move the rows. The handlers
    // below must therefore not capture it.
    GiftRow& gift = giftRows.emplace_back();
    // Edits a copy of the gift's whole state and hands that on, so changing one member keeps the
    // other two as they were. The name is copied too, since the handlers outlive the loop.
    const auto change = [this, name](auto&& edit) {
      TestGiftItemState state = _giftStates.GetState(name);
      edit(state);
      ChangeGiftItemState(state);
    };
    // Nine characters keep any typed number within int: the largest is 999999999.
    gift.amount =
        &row.Field({.name = "Amount", .maxLength = 9, .at = ui::Right(kGiftAmountInset), .size = kGiftAmountSize});
    gift.enabled = &row.Toggle({.name = "Enabled", .at = ui::Right(kGiftEnabledInset), .onChange = [change](bool on) {
                                  change([on](TestGiftItemState& state) { state.IsEnabled = on; });
                                }});
    gift.locked = &row.Toggle({.name = "Locked", .at = ui::Right(kGiftLockedInset), .onChange = [change](bool on) {
                                 change([on](TestGiftItemState& state) { state.IsLocked = on; });
                               }});
    // Captures a copy of the Ref instead of the row, which may have moved by the time the tester
    // types.
    gift.amount->EditEnded.Subscribe(this, [this, change, field = gift.amount](const std::string& text) {
      // Merely entering and leaving the field stores nothing.
      if (!Edited(*field)) return;
      const std::optional<int> amount = ParseInteger(text);
      // An empty text or one such as "12a" or "+5" is no number: the state stays as it was and the
      // rows are refreshed from it.
      if (!amount) return RefreshGifts();
      // A negative amount counts as none: -5 is stored as 0.
      change([&amount](TestGiftItemState& state) { state.Amount = std::max(0, *amount); });
    });
  }
}

}  // namespace morvane::testpanel
