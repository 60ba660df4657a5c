/*
 * Lays out the visitor rows and keeps the retention document in step with them. The state lives in
 * _retentionSwitches and _retentionParams; a change to either one rebuilds the document from both,
 * applies it and reads it back into the fields. LayoutRetention must run before InitRetention,
 * which uses its toggles and fields, and InitRetention before a change, so that the document is
 * built from loaded values.
 */
#include "engagement/visitors/retention_documents.h"
#include "engine/text/label.h"
#include "remote/config/remote_configs_manager.h"
#include "testpanel/cheat_manager.h"
#include "testpanel/panel_keys.h"
#include "testpanel/test_dialog.h"
#include "ui/window.h"

namespace morvane::testpanel {
namespace {

// The rows, by the names under which the tester's switches are stored.
constexpr std::array<std::pair<const char*, const char*>, 4> kMechanicTypes{
    {{"LadyBag", "Ladybug"}, {"Butterfly", "Butterfly"}, {"GoldenButterfly", "Golden butterfly"}, {"Train", "Train"}}};
// Must stay the golden butterfly's place in kMechanicTypes, counted from 0.
constexpr int kGoldenButterfly = 2;

constexpr float kRowWidth = 500;
constexpr float kRowHeight = 72;
constexpr float kLabelWidth = 250;
constexpr Vec2 kFieldSize{200, 64};

// The pointers follow the order of kMechanicTypes, so index 2 gives goldenButterfly. A row added
// or moved in one table needs the same in the other, and the index must lie within both.
bool& Switch(RetentionSwitches& switches, int index) {
  bool* const rows[] = {&switches.ladybug, &switches.butterfly, &switches.goldenButterfly, &switches.train};
  return *rows[index];
}

// The train's minutes of unlimited trains, which the tester does not change, as the remote document gives them.
int TrainUnlimitMin() {
  // Text that does not parse as JSON gives 0, and so does a list without a train entry. If several
  // entries carry that name, the first one counts.
  const std::optional<Json> document = Json::TryParse(engagement::kIncreaseSessionMechList.Shell().ToString());
  if (!document) return 0;
  for (const Json& mechanic : (*document)["mechanics_list"]) {
    if (mechanic["name"].Text() == "train") return mechanic["train_unlimit_min"].Int();
  }
  return 0;
}

// The label's name matters: ColourRowLabel looks for a child called "Label" beside the toggle.
ui::Box Row(ui::Box& rows, const std::string& name, std::string_view label) {
  ui::Box row = rows.Inset({.name = name, .size = {kRowWidth, kRowHeight}});
  row.Label({.name = "Label",
             .text = ui::Literal(label),
             .style = ui::Body.Sized(24).Aligned(Align::Left),
             .at = ui::Left(20 + kLabelWidth / 2),
             .size = {kLabelWidth, 0}});
  return row;
}

}  // namespace

void TestDialog::LayoutRetention(ui::Box& rows) {
  rows.Label(
      {.name = "Heading", .text = ui::Literal("Visitors"), .style = ui::Heading.Sized(28), .size = {kRowWidth, 52}});
  for (int index = 0; index < std::ssize(kMechanicTypes); ++index) {
    // The index is captured by value, so each toggle keeps its own row number after the loop has
    // moved on.
    retentionMechanics[index] = &Row(rows, kMechanicTypes[index].first, kMechanicTypes[index].second)
                                     .Toggle({.at = ui::Right(70), .onChange = [this, index](bool on) {
                                                ChangeRetentionMechanicState(index, on);
                                              }});
  }
  // The pointer to member says which text of RetentionParams a field edits, so one handler serves
  // all three fields.
  const auto field = [&](ui::Box& in, const char* name, std::string_view label, std::string RetentionParams::* param) {
    Ref<ui::TextField> made = &Row(in, name, label).Field({.maxLength = 11, .at = ui::Right(120), .size = kFieldSize});
    // The handler copies made and param, because both locals are gone by the time editing ends.
    made->EditEnded.Subscribe(this, [this, made, param](const std::string&) { ChangeRetentionField(*made, param); });
    return made;
  };
  includeLevel = field(rows, "IncludeLevel", "Visitors from level", &RetentionParams::includeLvl);
  ui::Box golden = rows.Column({.name = "GoldenParams", .spacing = 8});
  // The node of the column is kept so that both golden rows can be hidden and shown together.
  goldenParams = golden.GetNode();
  goldenCoins = field(golden, "GoldenCoins", "Golden coins", &RetentionParams::rewardCoinsAmount);
  goldenRepeat = field(golden, "GoldenRepeat", "Golden repeats", &RetentionParams::mechanicRepeatNumber);
}

// The switches are read as they stand, without rebuilding the document.
void TestDialog::InitRetention() {
  for (int index = 0; index < std::ssize(kMechanicTypes); ++index) {
    const bool on = Keys().RetentionMechanicOn(kMechanicTypes[index].first);
    Switch(_retentionSwitches, index) = on;
    retentionMechanics[index]->SetOn(on);
    ColourRowLabel(*retentionMechanics[index], on);
  }
  // Comes after the loop, since it reads the golden butterfly's switch to decide what the golden
  // fields show.
  RefreshRetention();
}

void TestDialog::RefreshRetention() {
  const auto document = engagement::kIncreaseSessionMechList.Data();
  RetentionParams& params = _retentionParams;
  // Cleared first, so that golden values from an earlier refresh do not linger when the block
  // below is skipped.
  params = {};
  params.includeLvl = std::to_string(document->MechanicIncludeLvlValue());
  // These four times have no field here. They are carried along because RetentionDocument is given
  // the params as a whole.
  params.appearTime = std::to_string(document->MechanicAppearTimeSecValue());
  params.increaseTime = std::to_string(document->SessionIncreaseTimeSecValue());
  params.firstSessionActivateTime = std::to_string(document->FirstSessionParamsValue().FirstSessionActivateTimeSec);
  params.firstSessionMechanicDuration =
      std::to_string(document->FirstSessionParamsValue().FirstSessionMechanicDurationTimeSec);
  // A document without a golden butterfly gives the neutral values that one switched off has.
  const engagement::RetentionMechanic* golden = document->RetentionMechanics().GetGoldenButterflyMechanic();
  // The switch is asked as well as the document: while it is off, a golden entry with 50 coins is
  // passed over and the fields show the defaults.
  if (_retentionSwitches.goldenButterfly && golden && golden->IsGoldenButterfly()) {
    params.rewardCoinsAmount = std::to_string(golden->RewardCoinsAmount);
    params.mechanicRepeatNumber = std::to_string(golden->MechanicRepeatNumber);
    // For a fractional value this writes 1.5 as "1.5", where std::to_string would write
    // "1.500000".
    params.repeatTimerMultiplier = fmt::format("{}", golden->MechanicRepeatTimerMultiplier);
  }
  params.trainUnlimitMin = std::to_string(TrainUnlimitMin());
  goldenParams->SetActive(_retentionSwitches.goldenButterfly);
  ShowIn(*includeLevel, params.includeLvl);
  ShowIn(*goldenCoins, params.rewardCoinsAmount);
  ShowIn(*goldenRepeat, params.mechanicRepeatNumber);
}

void TestDialog::ChangeRetentionMechanicState(int index, bool on) {
  // Both copies of the switch are needed: InitRetention reads the stored one the next time, while
  // the rebuild below reads the member.
  Keys().SetRetentionMechanicOn(kMechanicTypes[index].first, on);
  Switch(_retentionSwitches, index) = on;
  ColourRowLabel(*retentionMechanics[index], on);
  if (index == kGoldenButterfly) goldenParams->SetActive(on);
  UpdateMvIncreaseSessionMechList();
}

// Only a whole number goes into the document; anything else is refused and the field shows what it had.
void TestDialog::ChangeRetentionField(ui::TextField& field, std::string RetentionParams::* param) {
  if (!Edited(field)) return;
  const std::optional<int> value = ParseInteger(field.Value());
  if (!value) return RefreshRetention();
  // Only this one text changes; the others go into the new document as the last refresh read them.
  _retentionParams.*param = std::to_string(*value);
  UpdateMvIncreaseSessionMechList();
}

void TestDialog::UpdateMvIncreaseSessionMechList() {
  // Applied before the refresh, which reads the document again, so the fields end up showing what
  // it gives and not merely what was typed.
  CheatManager::Instance().ApplyTestState(engagement::kIncreaseSessionMechList.Shell(),
                                          RetentionDocument(_retentionParams, _retentionSwitches));
  RefreshRetention();
}

}  // namespace morvane::testpanel
