/*
 * Runs a stored coin bank that fills with tips, counts down once full and renews itself into the
 * same or the next step. The saved step is read back into `_step` on awake; from then on the
 * per-frame check, an opening or a released block leads through ReGenerateIfNeed to ReGenerate,
 * which picks a step from the remote settings and rewrites the stored values around it. A single
 * stored number, PiggyBankMechanicActivationVia, carries the expansion letter from a full bank
 * through finished levels to the board and on to its use. `_isBlock` holds back the per-frame
 * check while an expansion is being shown.
 */
#include "economy/piggy_bank/piggy_bank_logic_mechanic.h"

#include <algorithm>
#include <array>

#include "analytics/reports/resource_type.h"
#include "dialogs/host/dialog_controller.h"
#include "economy/boxes/item_products.h"
#include "economy/piggy_bank/piggy_bank_dialog.h"
#include "economy/piggy_bank/piggy_bank_reports.h"
#include "economy/piggy_bank/piggy_bank_settings_data.h"
#include "economy/piggy_bank/piggy_bank_stored.h"
#include "economy/piggy_bank/piggy_bank_view.h"
#include "economy/store/store_dialog.h"
#include "engine/util/clock.h"
#include "engine/util/random.h"
#include "frame/registry/manager_singletons.h"
#include "frame/storage/game_settings.h"
#include "frame/world/town.h"
#include "mechanics/board/board_access.h"
#include "mechanics/board/marker_show.h"
#include "puzzle/grid/letter_view.h"
#include "puzzle/grid/salver_words.h"
#include "puzzle/mechanics/base_mechanic_view.h"
#include "puzzle/state/level_state.h"
#include "remote/config/remote_configs_manager.h"

namespace morvane::economy {
namespace {

using puzzle::Mechanic;

// The expansion letter's look for each type of piggy bank.
constexpr std::array<std::string_view, 5> kLetterSkins = {"pink", "bronze", "silver", "gold", "crystal"};
// The letter rig is drawn 96 units wide, and takes about two thirds of a tile.
constexpr float kLetterScale = 0.62f;
constexpr float kLetterShowTime = 0.3f;

// Every value the bank must keep across launches goes through this store; `_step` is only a parsed
// copy of one of its texts, so a change to the step has to be written back here as well.
PiggyBankStored& Stored() { return PiggyBankStored::Instance(); }

template <class T>
void SetIfChanged(frame::ValueData<T>& value, const T& to) {
  // A key that is missing is written even when its default already equals `to`, so the choice
  // becomes explicit in the store; after that, equal values cost no write.
  if (!value.HasKey() || value.Value() != to) value.SetValue(to);
}

// While the store shows the piggy bank, a countdown that runs out waits, so that the offer shown is the one taken.
bool IsStoreOpen() {
  const dialogs::DialogController* host = frame::Services().Find<dialogs::DialogController>();
  // Without a dialog host nothing can be covering the bank, so the countdown is not held back.
  if (!host) return false;
  return std::ranges::any_of(host->StackDialogs(),
                             [](const dialogs::Dialog* dialog) { return dynamic_cast<const StoreDialog*>(dialog); });
}

}  // namespace

PiggyBankLogicMechanic& PiggyBank() { return frame::Services().Get<PiggyBankLogicMechanic>(); }

PiggyBankLogicMechanic::PiggyBankLogicMechanic()
    : BaseMechanicWithPool({.rig = "piggy_bank_letter", .rigScale = kLetterScale}) {}

std::shared_ptr<const MvPiggyBankSettingsData> PiggyBankLogicMechanic::Settings() { return kPiggyBankSettings.Data(); }

Task<> PiggyBankLogicMechanic::AwakeCall(frame::BreakerHelper& breaker) {
  // The step must be restored before `_isAwake` is set and the first check runs: ReGenerateIfNeed
  // takes an empty `_step` as a reason to start a new one, which would overwrite the saved coins.
  SetPiggyProgressElement(Stored().PiggyBankProgressElement.Value());
  // The check starts only now: before, the saved step is not read yet, and would be taken for none.
  _isAwake = true;
  ReGenerateIfNeed(false);
  co_await BaseMechanicWithPool::AwakeCall(breaker);
}

// Text that does not parse leaves `_step` empty, just as no text does, and the next
// ReGenerateIfNeed then starts a fresh step.
void PiggyBankLogicMechanic::SetPiggyProgressElement(const std::string& text) {
  _step.reset();
  if (!text.empty()) _step = economy::PiggyBankProgressElement::FromSaved(text);
}

PiggyBankReportState PiggyBankLogicMechanic::ReportState() const {
  if (!_step) return {.coins = Coins()};
  // Ticks are cut down to whole seconds below; the value has a meaning only while the countdown
  // runs, which PiggyBankActivityTimer tells.
  const TimeSpan left = RefreshTimePiggyBankDateTime() - Clock::Now();
  return {.hasStep = true,
          .progressType = PiggyTypeName(_step->PiggyType),
          .isIap = _step->Product.ItemProduct() != nullptr,
          .coins = Coins(),
          .openCoins = _step->PiggyBankOpenCoins(),
          .maxCoins = _step->PiggyBankMaxCoins(),
          .secondsToRefresh = left.Ticks() / TimeSpan::kTicksPerSecond};
}

// The saved count is read within the step's capacity: a damaged one never shows, nor pays, more than it could hold.
int PiggyBankLogicMechanic::Coins() const {
  // With no step the capacity is 0, so the count reads as 0 whatever is stored. The inner max
  // keeps the upper bound from falling below the lower one, which std::clamp does not allow.
  const int capacity = _step ? _step->PiggyBankMaxCoins() : 0;
  return std::clamp(Stored().CurrentPiggyBankCoins.Value(), 0, std::max(capacity, 0));
}
DateTime PiggyBankLogicMechanic::RefreshTimePiggyBankDateTime() const { return Stored().RefreshTimePiggyBank.Value(); }
bool PiggyBankLogicMechanic::PiggyBankActivityTimer() const { return Stored().PiggyBankActivityTimer.Value(); }
bool PiggyBankLogicMechanic::PiggyBankActivity() const { return Stored().PiggyBankActivity.Value(); }

// The pointer leads into `_step` itself, so it must not be kept across a renewal, which resets and
// refills that object. OpenPiggyBank takes a copy for this reason.
const PiggyBankProgressElement* PiggyBankLogicMechanic::PiggyBankProgressElement() const {
  return _step ? &*_step : nullptr;
}

void PiggyBankLogicMechanic::Update() {
  if (_isAwake && !_isBlock && !IsStoreOpen()) ReGenerateIfNeed(false);
}

// The date alone is not enough: with the countdown off it is reset to a default DateTime, which
// would count as long past. The comparison is strict, so the bank still stands at the exact moment
// of the refresh time.
bool PiggyBankLogicMechanic::IsExpired(DateTime now) const {
  return PiggyBankActivityTimer() && now > RefreshTimePiggyBankDateTime();
}

// The order of the tests matters: an opening always moves on, even if the countdown has run out
// too, and a missing step is replaced without a report, since no bank was lost.
void PiggyBankLogicMechanic::ReGenerateIfNeed(bool isUsed) {
  if (isUsed) return ReGenerate(true);
  if (!_step) return ReGenerate(false);
  if (!IsExpired(Clock::Now())) return;
  // Sent before the renewal, while `_step` is still the one whose countdown ran out.
  RefreshPiggyBankReportEvent::Send(_step->Product.ItemProduct() != nullptr);
  ReGenerate(false);
}

void PiggyBankLogicMechanic::ReGenerate(bool isUsed) {
  PiggyBankStored& stored = Stored();
  const int lastCoins = stored.LastPiggyBankCoins.Value();
  // The shared pointer is held to the end of the method because `chosen` points into the settings'
  // own list; a newer document arriving must not free it meanwhile.
  const auto settings = Settings();
  const economy::PiggyBankProgressElement* chosen =
      settings->GetCurrentPiggyBankProgressElement(PiggyBankProgressElement(), isUsed, lastCoins);
  // Coins waiting to be moved in show that the player already had a bank, so it becomes visible
  // without waiting for its first level.
  if (lastCoins > 0) SetIfChanged(stored.PiggyBankActivity, true);
  if (!chosen) {
    SetIfChanged(stored.PiggyBankActivity, false);
    // Without a step nothing can renew, so a countdown left running would ask for a renewal at every frame.
    SetIfChanged(stored.PiggyBankActivityTimer, false);
    return;
  }
  // The step goes through its saved text rather than being copied, so the game plays with exactly
  // what the next launch will read. ToString and FromSaved must therefore stay in agreement: the
  // lines below use `_step` without a check.
  stored.PiggyBankProgressElement.SetValue(chosen->ToString());
  SetPiggyProgressElement(stored.PiggyBankProgressElement.Value());
  // The usual path: the new bank holds only its start coins, and whatever was in the old one is
  // gone. A caller that pays those coins has to read them first.
  if (lastCoins <= 0) {
    stored.CurrentPiggyBankCoins.SetValue(_step->PiggyBankStartCoins);
    stored.RefreshTimePiggyBank.SetValue(DateTime());
    stored.PiggyBankActivityTimer.SetValue(false);
  } else {
    // Coins kept by an earlier version of the game move into the new piggy bank, once.
    stored.CurrentPiggyBankCoins.SetValue(std::min(lastCoins, _step->PiggyBankMaxCoins()));
    // Zeroed so that the next renewal takes the usual path; left in place, the same coins would be
    // moved in again each time.
    stored.LastPiggyBankCoins.SetValue(0);
    stored.PiggyBankFinalTutorial.SetValue(false);
    // Moved coins start their countdown at once, whether or not they fill the bank. With no expiry
    // in the settings, the countdown is switched off instead.
    if (!UpdateTimer()) {
      stored.RefreshTimePiggyBank.SetValue(DateTime());
      stored.PiggyBankActivityTimer.SetValue(false);
    }
  }
  // The expansion letter and the count of rebounds belong to one step, so both begin anew with it.
  // The -1 makes ReInitIgnoreReboundPiggyBankHideGratuityLvl take its count from the new step.
  stored.PiggyBankMechanicActivationVia.SetValue(kExpansionNormal);
  stored.PiggyBankHideGratuityLvl.SetValue(-1);
  // Raised last, so that listeners asking for coins, countdown or step find the new values.
  ReGeneratePiggyBankProgressElementEvent.Raise();
}

// Zero minutes means that a full bank waits without end: nothing is written and the caller decides
// about any countdown left in the store. With 60 minutes, a bank filled at 10:00 runs out just
// after 11:00.
bool PiggyBankLogicMechanic::UpdateTimer() {
  const int minutes = Settings()->PiggyBankExpireTimerMin;
  if (minutes == 0) return false;
  const DateTime now = Clock::Now();
  const DateTime refresh = now + TimeSpan::FromMinutes(minutes);
  Stored().RefreshTimePiggyBank.SetValue(refresh);
  Stored().PiggyBankActivityTimer.SetValue(refresh > now);
  return true;
}

// The settings keep the first level less one, so a document that says 5 shows the bank once
// `currentGlobalLevel` reaches 4.
void PiggyBankLogicMechanic::CheckActivatePiggyBank(int currentGlobalLevel) {
  if (currentGlobalLevel >= Settings()->PiggyBankShowFirstLevel && _step) {
    SetIfChanged(Stored().PiggyBankActivity, true);
  }
}

void PiggyBankLogicMechanic::AddCoins(int tipCoins) {
  if (!_step) return;
  PiggyBankStored& stored = Stored();
  const int max = _step->PiggyBankMaxCoins();
  const int before = Coins();
  // The sum is capped: with a capacity of 100, 90 coins and a tip of 20 give 100, and the other 10
  // are dropped.
  const int after = std::min(frame::AddWithoutOverflow(before, tipCoins), max);
  // Only the tip that crosses the line starts the countdown and reports readiness. Tips into a
  // full bank go to the other branch, so they never push the refresh time further away.
  if (before < max && after >= max) {
    UpdateTimer();
    PiggyBankIsReadyReportEvent::Send(PiggyTypeName(_step->PiggyType));
  } else if (before == max) {
    const ItemProduct* product = _step->Product.ItemProduct();
    PiggyBankIsOverfilledReportEvent::Send(PiggyTypeName(_step->PiggyType), product ? product->Id : "");
  }
  stored.CurrentPiggyBankCoins.SetValue(after);
  // The letter is offered once a step, as the state leaves kExpansionNormal here and returns to it
  // only on renewal. The finish level must not be negative, since -1 and -2 are themselves states
  // in the same stored number.
  if (stored.PiggyBankMechanicActivationVia.Value() == kExpansionNormal && after >= max && _step->PiggyBankFreeExpand &&
      _step->PiggyBankFreeExpand->FreeExpandFinishLevel >= 0) {
    stored.PiggyBankMechanicActivationVia.SetValue(_step->PiggyBankFreeExpand->FreeExpandFinishLevel);
  }
  // The report tells the whole tip, including the part that found no room.
  TipsCountReportEvent::Send(tipCoins);
}

void PiggyBankLogicMechanic::CloseLevel(float /*delay*/, bool isCompleteGame) {
  frame::ValueData<int>& via = Stored().PiggyBankMechanicActivationVia;
  // Counts completed levels down to kExpansionOnBoard: a stored 2 becomes 1, then 0, and stays
  // there until the letter is used. The negative states are left alone.
  if (isCompleteGame && via.Value() > 0) via.SetValue(via.Value() - 1);
}

void PiggyBankLogicMechanic::Apply() {
  puzzle::LevelState& level = mechanics::Level();
  // Daily levels neither get the letter nor lose one, and the flag for the level-complete window
  // is left untouched too.
  if (level.CurrentTownGame && level.CurrentTownGame->TownTypeValue() == frame::Town::TownType::DailyLevel) return;
  _isIncreaseCapacityInFinalDialog = false;
  const mechanics::Views closed = mechanics::ClosedCells();
  if (Stored().PiggyBankMechanicActivationVia.Value() != kExpansionOnBoard) {
    for (puzzle::LetterView* cell : closed) {
      // A letter still on the board while the state no longer asks for one is taken away, for
      // example after the bank was renewed in between.
      if (cell->IndexTypeMechanic == Mechanic::PiggyBank) cell->ClearMechanic();
    }
    return;
  }
  const auto carries = [](const puzzle::LetterView* cell) { return cell->IndexTypeMechanic == Mechanic::PiggyBank; };
  // Keeps the board at one letter when Apply runs over cells that already carry it.
  if (std::ranges::any_of(closed, carries)) return;
  mechanics::Views free;
  // Cells that hold another mechanic are passed over; if none is free, the state stays at
  // kExpansionOnBoard and a later Apply tries again.
  std::ranges::copy_if(closed, std::back_inserter(free),
                       [](const puzzle::LetterView* cell) { return cell->IndexTypeMechanic == Mechanic::None; });
  if (free.empty()) return;
  free[static_cast<size_t>(Random::Shared().Range(0, static_cast<int>(free.size())))]->IndexTypeMechanic =
      Mechanic::PiggyBank;
}

void PiggyBankLogicMechanic::ShowStartLevelAnimation() { mechanics::ShowMarkers(Mechanic::PiggyBank, kLetterShowTime); }

puzzle::BaseMechanicView* PiggyBankLogicMechanic::GetBaseMechanicView(puzzle::LetterView& /*cell*/) {
  puzzle::BaseMechanicView& view = Pool().Pop();
  // A view from the pool may have been used before, so it is given the current look before its
  // clip plays.
  ReInitSkin(view);
  mechanics::PlayThenIdle(view, mechanics::MarkerClip::Empty);
  return &view;
}

void PiggyBankLogicMechanic::ReInitSkin(puzzle::BaseMechanicView& view) const {
  // The enum's value is the index into kLetterSkins, so both must keep the same order: Gold is 3
  // and gives "gold". With no step, the Basic look is used.
  const auto type = static_cast<size_t>(_step ? _step->PiggyType : PiggyType::Basic);
  view.ChangeSkin(kLetterSkins.at(type));
}

void PiggyBankLogicMechanic::UseCell(puzzle::LetterView& cell, puzzle::BaseMechanicView& view) {
  cell.ClearMechanic();
  if (!_step || !_step->PiggyBankFreeExpand) {
    // Renewed since the letter came: it has nothing more to give.
    view.ReturnInPool();
    return;
  }
  // From here the view belongs to OpenExpansion, which passes it to the dialog or returns it to
  // the pool.
  OpenExpansion(view);
}

void PiggyBankLogicMechanic::OpenExpansion(puzzle::BaseMechanicView& view) {
  PiggyBankStored& stored = Stored();
  // Blocks the check before anything changes, so the bank cannot be renewed under the window that
  // shows its increase.
  _isBlock = true;
  _step->IncreaseCapacity(_step->PiggyBankFreeExpand->FreeExpandCoins);
  _step->Product.ChangeProfitPercent(_step->PiggyBankFreeExpand->FreeExpandProfitPercent);
  stored.PiggyBankProgressElement.SetValue(_step->ToString());
  // The countdown is remembered before it is stopped below, because the windows that show the
  // increase need it as it stood. It stops since the larger bank is no longer full; AddCoins
  // starts a new one when it fills again.
  _activityTimerIncreaseCapacity = PiggyBankActivityTimer();
  if (_activityTimerIncreaseCapacity) _refreshTimeIncreaseCapacity = RefreshTimePiggyBankDateTime();
  stored.PiggyBankMechanicActivationVia.SetValue(kExpansionDone);
  stored.PiggyBankActivityTimer.SetValue(false);
  stored.PiggyBankHideGratuityLvl.SetValue(-1);
  PiggyBankFreeExpandReportEvent::Send(PiggyTypeName(_step->PiggyType), _step->Product.ItemProduct());

  if (!mechanics::Grid().IsSuccessGame()) {
    ShowPiggyBankDialog(WhileAlive(this,
                                   [this] {
                                     _isBlock = false;
                                     ReGenerateIfNeed(false);
                                   }),
                        &view);
    return;
  }
  // The level's last word opened it: the level-complete window shows the increase, and releases the check.
  view.ReturnInPool();
  _isIncreaseCapacityInFinalDialog = true;
}

void PiggyBankLogicMechanic::SetBlockCheckState(bool isBlock) {
  _isBlock = isBlock;
  // A countdown that ran out during the block takes effect here, not a frame later.
  if (!isBlock) ReGenerateIfNeed(false);
}

void PiggyBankLogicMechanic::ReInitIgnoreReboundPiggyBankHideGratuityLvl() {
  frame::ValueData<int>& stored = Stored().PiggyBankHideGratuityLvl;
  int left = stored.Value();
  // With a hide level of 3, a stored -1 becomes 2, then 1, then 0 over three windows, each still
  // showing the rebound; the fourth finds 0 and sets the flag. A hide level of 0 or less never
  // starts the count.
  _isIgnoreRebound = left == 0;
  if (left == 0 || !_step || _step->PiggyBankHideGratuityLevel <= 0) return;
  if (left < 0) left = _step->PiggyBankHideGratuityLevel;
  stored.SetValue(left - 1);
}

void PiggyBankLogicMechanic::OpenPiggyBank(OpenPiggyBankSetting setting, OpenPiggyBankReportType type,
                                           OpenPiggyBankPlacement placement, const std::string& itemId) {
  if (!_step) {
    // The caller's continuation runs even when there is nothing to open, so a flow waiting on it
    // goes on.
    if (setting.after) setting.after();
    return;
  }
  // Taken before the renewal, which replaces the step, the coins and the countdown that the
  // reports describe.
  const PiggyBankReportState before = ReportState();
  OpenPiggyBankReportEvent::Send(type, placement, before);
  if (Stored().PiggyBankMechanicActivationVia.Value() == kExpansionDone) {
    PiggyBankFreeExpandOpenReportEvent::Send(type, before);
  }
  // Copies, as the renewal below overwrites both `_step` and the stored coins, while the view
  // still has to show the old bank emptying.
  const economy::PiggyBankProgressElement oldStep = *_step;
  const int coins = Coins();
  // A bought piggy bank was paid by its box; a video pays here. Both are stored in this frame with the next step.
  if (itemId.empty()) {
    frame::GameSettings::Instance().LocaleData.CoinsData.ChangeValue(analytics::ResourceType::AdPiggyBankVideo, coins,
                                                                     itemId, false);
  }
  ReGenerateIfNeed(true);
  if (_step && _step->PiggyType != oldStep.PiggyType) {
    PiggyBankChangeProgressTypeReportEvent::Send(PiggyTypeName(_step->PiggyType));
  }
  // The view takes over `setting` together with its continuation; with no view on the scene there
  // is nothing to play and the continuation runs here.
  if (PiggyBankView* view = frame::Services().Find<PiggyBankView>()) {
    view->OpenPiggyBank({.oldStep = oldStep, .newStep = _step, .coins = coins}, std::move(setting));
  } else if (setting.after) {
    setting.after();
  }
}

}  // namespace morvane::economy
