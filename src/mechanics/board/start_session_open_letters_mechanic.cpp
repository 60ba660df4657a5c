/*
 * Opens a few letters as a daily gift when a level starts. The last step of the level's start
 * checks the configuration and the date, then spawns a task that waits for the board to be free
 * and checks again that the gift still fits. The openings run on a timeline with play held, and
 * the board with the rope gives play back through a callback. Other mechanics can register a test
 * that claims the level and so holds the gift back.
 */
#include "mechanics/board/start_session_open_letters_mechanic.h"

#include <algorithm>

#include "frame/registry/manager_singletons.h"
#include "puzzle/grid/letter_view.h"

#include "analytics/reports/hint_reports.h"
#include "engine/task/waits.h"
#include "engine/tween/tweens.h"
#include "engine/util/clock.h"
#include "frame/device/hardware_buttons_controller.h"
#include "frame/storage/prefs.h"
#include "frame/storage/storage.h"
#include "frame/world/town.h"
#include "mechanics/board/board_access.h"
#include "mechanics/board/board_rules.h"
#include "mechanics/hints/hint_logic_mechanic.h"
#include "puzzle/controls/board_with_rope.h"
#include "puzzle/flow/game_controller.h"
#include "puzzle/mechanics/mechanics_manager.h"
#include "puzzle/state/game_state_process.h"
#include "remote/config/remote_configs_manager.h"

namespace morvane::mechanics {
namespace {

using frame::Prefs;

constexpr float kFirstLetter = 0.8f;
constexpr float kBetweenLetters = 0.3f;

std::vector<std::function<bool()>>& GiveWays() {
  // Built on first use, so registration works however early it comes. The list is shared by all
  // instances, and what is added stays.
  static std::vector<std::function<bool()>> giveWays;
  return giveWays;
}

}  // namespace

DateTime StartSessionOpenLettersMechanic::GetNextEveryDateTime() {
  // With no gift stored, the default date stands in as the last one.
  const DateTime last = frame::Storage::Read<DateTime>(KeyStartSessionOpenLettersActivate, DateTime());
  return BoardRules::NextGiftTime(last, remote::Config().MvChangeDayHour.Value());
}

void StartSessionOpenLettersMechanic::StartLevelLastStep() {
  const int count = remote::Config().MvStartSessionOpenLetters.Value();
  if (count <= 0 || _isUsed) return;
  // Set before the checks below, so one refused for its level or date isn't tried again by this
  // object. A count of 0 returns earlier and doesn't use up the try.
  _isUsed = true;
  if (Prefs::Instance().CurrentLevel() <= 0) return;
  const bool isDaily = Level().CurrentTownGame->TownTypeValue() == frame::Town::TownType::DailyLevel;
  if (Clock::Now() <= GetNextEveryDateTime() || isDaily || _isActivityTask) return;
  // The closed cells and the level are counted now and passed along, so the task can tell after
  // its wait whether the board has changed.
  Spawn(this, ActivateMechanic(static_cast<int>(ClosedCells().size()), Prefs::Instance().CurrentLevel(), count));
}

bool StartSessionOpenLettersMechanic::IsNotBlock() {
  return frame::Services().GameController().IsNotBlockWithNotProcessingScreen() &&
         !frame::Services().HardwareButtonsController().Block();
}

void StartSessionOpenLettersMechanic::AddGiveWay(std::function<bool()> takesLevel) {
  GiveWays().push_back(std::move(takesLevel));
}

bool StartSessionOpenLettersMechanic::GivesWay() {
  return std::ranges::any_of(GiveWays(), [](const std::function<bool()>& takesLevel) { return takesLevel(); });
}

Task<> StartSessionOpenLettersMechanic::ActivateMechanic(int closedAtStart, int level, int count) {
  _isActivityTask = true;
  auto* self = this;
  co_await Until([self] { return IsNotBlock() && Play().GameActivity() && !self->_boardWithRope.IsPlaying(); });
  // Asked after the wait, since the player may have moved to another level and a registered test
  // may answer differently by now.
  if (Prefs::Instance().CurrentLevel() != level || GivesWay()) co_return;
  // Letters that the player opened meanwhile would make the gift a surprise of the wrong kind.
  const int closed = static_cast<int>(ClosedCells().size());
  // The gift must leave at least one cell closed: a count of 3 needs 4 closed cells. Fewer closed
  // cells than at the start means that the player is already at work.
  if (count >= closed || closed < closedAtStart) co_return;
  // Stored before the first letter opens, so leaving the game halfway doesn't bring the gift a
  // second time.
  frame::Storage::SetLong(KeyStartSessionOpenLettersActivate, Clock::Now().Ticks());
  self->OpenLetters(count, false);
  self->_isActivityTask = false;
}

void StartSessionOpenLettersMechanic::GameActivity(bool state) {
  // The two switches go together: mechanics count as blocking exactly while play is off.
  frame::Services().MechanicsManager().IsActivityBlockingMechanic = !state;
  Play().SetGameActivity(state);
  // While play was held, the openings were not stored, and the gift is spent.
  if (state) Level().Save();
}

void StartSessionOpenLettersMechanic::OpenLetters(int count, bool onlyEmptyLetters, Action onComplete) {
  GameActivity(false);
  // Play returns when the board calls back, not when the timeline below ends.
  _boardWithRope.ShowStartSessionOpenLetters(count, [this] { GameActivity(true); });
  Timeline timeline(this);
  for (int i = 0; i < count; ++i) {
    timeline.InsertCallback(kFirstLetter + kBetweenLetters * static_cast<float>(i), [onlyEmptyLetters] {
      // Read anew for each letter, as earlier openings have changed what is closed. If none is
      // left, the remaining turns do nothing.
      Views cells = ClosedCells();
      if (onlyEmptyLetters) {
        std::erase_if(cells,
                      [](const puzzle::LetterView* c) { return c->IndexTypeMechanic != puzzle::Mechanic::None; });
      }
      if (cells.empty()) return;
      frame::Services().Get<HintLogicMechanic>().UseHint(true, std::move(cells), std::nullopt, 0, true,
                                                         HintLogicMechanic::HintType::Hint);
    });
  }
  // With a count of 3 the letters open at 0.8, 1.1 and 1.4 and this runs at 1.7, even if fewer
  // cells could be opened.
  timeline.InsertCallback(kFirstLetter + kBetweenLetters * static_cast<float>(count),
                          [onComplete = std::move(onComplete)] { Call(onComplete); });
  // Sent as the openings are scheduled, so it reports the number asked for.
  analytics::StartSessionOpenLettersReportEvent::Send(count);
}

}  // namespace morvane::mechanics
