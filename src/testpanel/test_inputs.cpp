/*
 * Fills the panel's number fields from the game's counters and writes edited ones back. ShowIn
 * puts a text in a field and remembers it; ApplyInput compares the field with that memory, so an
 * untouched field changes nothing, and otherwise turns the text into a number and passes it on by
 * input. Money and level also update the whole game state, and a level changed from the game
 * screen restarts play.
 */
#include <string>

#include "engagement/trains/easy_start_mechanic_data.h"
#include "engine/util/clock.h"
#include "frame/registry/manager_singletons.h"
#include "frame/screens/scene_controller.h"
#include "frame/storage/game_settings.h"
#include "frame/storage/prefs.h"
#include "frame/world/countries.h"
#include "mechanics/ranks/skill_points_logic_mechanic.h"
#include "meta/daily/daily_level_view.h"
#include "meta/kitchen/kitchen_controller.h"
#include "presentation/audio/audio_manager.h"
#include "puzzle/flow/game_controller.h"
#include "remote/cloud/state_game_controller.h"
#include "remote/config/remote_configs_manager.h"
#include "remote/documents/daily_order_documents.h"
#include "remote/documents/skill_points_ranges_data.h"
#include "testpanel/cheat_manager.h"
#include "testpanel/panel_keys.h"
#include "testpanel/panel_rules.h"
#include "testpanel/test_dialog.h"
#include "ui/widgets.h"

namespace morvane::testpanel {
namespace {

using frame::Prefs;

frame::LocaleData& Counters() { return frame::GameSettings::Instance().LocaleData; }

frame::ValueData<int>& RateWeight() { return frame::GameSettings::Instance().LocaleDataBase.TestLevelRateProbability; }

// A negative amount reads as 0 in the field; the stored value is not touched.
std::string Shown(int value) { return std::to_string(std::max(0, value)); }

// As a cloud snapshot is taken in, so that every screen and the cloud follow.
void UpdateGame() { frame::Services().StateController().UpdateGame(remote::CurrentGameState(), true); }

void RestartLevel() {
  frame::Countries::Instance().UpdateLevels(false);
  frame::Services().GameController().RestartGame();
  presentation::AudioManager::PlayGameMusic(frame::Countries::Instance().CurrentTown());
}

// Only the second mark is shown. A list with fewer than two gives an empty text instead of a read
// past its end.
std::string SecondRefreshMark() {
  const std::vector<int>& marks = remote::Config().MvDailyOrderRefreshTimeMarks.Data()->Values();
  return marks.size() > 1 ? std::to_string(marks[1]) : "";
}

}  // namespace

void TestDialog::InitInputs() {
  // The value of the enum is the index into inputs, so both must keep the same order.
  const auto show = [this](TestInput input, std::string text) { ShowIn(*inputs[static_cast<int>(input)], text); };
  show(TestInput::Money, Shown(Counters().CoinsData.Amount()));
  // Levels are stored from 0 and shown from 1: a stored 4 reads 5, and SetApplyLevel takes the one
  // off again.
  show(TestInput::Level, Shown(Prefs::Instance().CurrentLevel() + 1));
  show(TestInput::SkillPoints, Shown(Counters().SkillPointsData.AllAmount()));
  show(TestInput::HintPointer, Shown(Counters().HintPointerData.Amount()));
  show(TestInput::HintLetter, Shown(Counters().HintLetterData.Amount()));
  show(TestInput::HintLightning, Shown(Counters().HintLightningData.Amount()));
  // With no test amount stored the field holds a word instead of a number. Left as it is, it does
  // not count as edited, so no amount gets stored by accident.
  show(TestInput::HintLightningCount,
       Keys().HasTestLightningAmount() ? std::to_string(Keys().TestLightningAmount()) : "remote");
  RefreshDailyCooldown();
  show(TestInput::LevelRateProbability, Shown(RateWeight().Value()));
  show(TestInput::Spins, Shown(Counters().AvailableFreeSpinsData.Amount()));
  show(TestInput::Trains, Shown(engagement::AvailableTrains().Amount()));
}

// Texts set by the panel itself go through here; one put straight into the field would look to
// Edited like the tester's own.
void TestDialog::ShowIn(ui::TextField& field, std::string text) {
  field.SetValue(text);
  _shown[&field] = std::move(text);
}

bool TestDialog::Edited(const ui::TextField& field) const {
  const auto shown = _shown.find(&field);
  // A field that was never shown through ShowIn counts as edited.
  return shown == _shown.end() || shown->second != field.Value();
}

void TestDialog::RefreshDailyCooldown() {
  ShowIn(*inputs[static_cast<int>(TestInput::DailyCooldown)], SecondRefreshMark());
}

void TestDialog::ApplyInput(TestInput input) {
  const int index = static_cast<int>(input);
  ui::TextField& field = *inputs[index];
  if (!Edited(field)) return;
  const int value = CheckInputAmount(field.Value(), input == TestInput::HintLightningCount);
  // Shown before the switch, so that a setter which corrects the number can still replace it, as
  // SetApplyLevel does when 0 becomes 1.
  ShowIn(field, std::to_string(value));
  switch (input) {
    case TestInput::Money: SetApplyMoney(value); break;
    case TestInput::Level: SetApplyLevel(value); break;
    case TestInput::SkillPoints: SetApplySkillPoints(value); break;
    case TestInput::HintPointer: Counters().HintPointerData.SetAmount(value); break;
    case TestInput::HintLetter: Counters().HintLetterData.SetAmount(value); break;
    case TestInput::HintLightning: Counters().HintLightningData.SetAmount(value); break;
    case TestInput::HintLightningCount: Keys().SetTestLightningAmount(value); break;
    case TestInput::DailyCooldown: SetDailyCooldown(value); break;
    case TestInput::LevelRateProbability: RateWeight().SetValue(value); break;
    case TestInput::Spins: Counters().AvailableFreeSpinsData.SetAmount(value); break;
    case TestInput::Trains: engagement::AvailableTrains().SetAmount(value); break;
  }
}

void TestDialog::SetApplyMoney(int money) {
  Counters().CoinsData.ReplaceValue(money, true);
  UpdateGame();
}

void TestDialog::SetApplyLevel(int level) {
  // Level 1 is the lowest: 0 is raised to 1, shown as 1 and stored as 0.
  level = std::max(1, level);
  ShowIn(*inputs[static_cast<int>(TestInput::Level)], std::to_string(level));
  Prefs::Instance().SetCurrentLevel(level - 1);
  UpdateGame();
  // The flag is set as it is read, so several level edits subscribe one restart between them; a
  // later edit has already stored its level when it returns here. Away from the game screen the
  // flag is not touched.
  if (!_isGameScreen || std::exchange(_isRegisteredRestartAction, true)) return;
  // The level in play begins afresh at its new number once the panel is out of the way. A field left by the back key
  // ends its editing only as the window hides, when its closing can take no more listeners: then at once.
  if (GetPhase() == Phase::Hidden) return RestartLevel();
  EventCloseFinish.Subscribe(this, [] { RestartLevel(); });
}

void TestDialog::SetApplySkillPoints(int total) {
  std::vector<int> thresholds;
  for (const remote::SkillPoint& rank : remote::Config().MvSkillPointsRanges.Data()->SkillPoints())
    thresholds.push_back(rank.PointsPerStatus());
  const std::optional<RankSearch> rank = FindRank(total, thresholds);
  // A total that fits no rank leaves the stored points as they were.
  if (!rank) return;
  // The mechanic takes the new total when there is one; otherwise the stored data is updated
  // directly with the same three values.
  if (auto* mechanic = frame::Services().Find<mechanics::SkillPointsLogicMechanic>()) {
    mechanic->ApplyButton(total, rank->minSkillPoints, rank->index);
  } else {
    Counters().SkillPointsData.UpdateState(total, rank->minSkillPoints, rank->index);
  }
}

void TestDialog::SetDailyCooldown(int minutes) {
  if (minutes <= 0) return;
  // The order in hand is due again after the new cool-down; its finish time is the first of its fields.
  frame::ValueData<std::string>& order = frame::GameSettings::Instance().LocaleDataBase.DailyLevelData;
  const std::string text = order.Value();
  // Only the text before the first semicolon is replaced, since the kept part begins with the
  // semicolon itself: "5;a;b" becomes the new ticks followed by ";a;b". A text without a semicolon
  // holds no order to move and stays as it is.
  if (const size_t end = text.find(';'); !text.empty() && end != std::string::npos) {
    order.SetValue(std::to_string(Clock::Now().AddMinutes(minutes).Ticks()) + text.substr(end));
  }
  CheatManager::Instance().ApplyTestState(remote::Config().MvDailyOrderRefreshTimeMarks, RefreshMarksDocument(minutes));
  // Comes after both writes, so that the view starts again with the new finish time and marks in
  // place.
  if (auto* kitchen = frame::Services().SceneController().Controller<meta::KitchenController>())
    kitchen->DailyLevelView().ReInit();
  // Reads the mark back from the config, replacing the number that ApplyInput had put in the
  // field.
  RefreshDailyCooldown();
}

}  // namespace morvane::testpanel
