#pragma once

#include <functional>
#include <optional>
#include <string>

#include "economy/piggy_bank/piggy_bank_reports.h"
#include "economy/piggy_bank/piggy_bank_settings_data.h"
#include "engine/core/action.h"
#include "engine/core/event.h"
#include "engine/util/date_time.h"
#include "puzzle/mechanics/base_mechanic_with_pool.h"

namespace morvane {
class Node;
}

namespace morvane::frame {
struct LocaleDataBase;
}

namespace morvane::economy {

// What an opening shows: the flight from a piggy on screen and what runs once the coins have gone.
struct OpenPiggyBankSetting {
  bool isActivityAnimationOpenPiggyBank = true;
  // The piggy that the big one rises from, or null to rise from the middle.
  Ref<Node> from;
  Action after;
  // The opening shows this much later, after a video's cover has gone or the tip has landed; what it pays is stored
  // at once.
  float delay = 0;
};

// The piggy bank: its current step, its coins and its countdown, all stored. Every level first played puts the day's
// tip in; from the step's threshold it can be opened, by its store product or a video, which moves on to the next
// step; a full one counts down and, at the end, starts its step afresh with its coins lost. A full one may offer a
// letter on a later board that, once opened, raises its capacity.
//
// The current step may be none (the document has no steps); every reader allows for that.
class PiggyBankLogicMechanic : public puzzle::BaseMechanicWithPool {
 public:
  // The expansion letter's states, stored as they are.
  static constexpr int kExpansionNormal = -2;
  static constexpr int kExpansionDone = -1;
  static constexpr int kExpansionOnBoard = 0;

  PiggyBankLogicMechanic();

  Task<> AwakeCall(frame::BreakerHelper& breaker) override;
  void Apply() override;
  void CloseLevel(float delay, bool isCompleteGame) override;
  puzzle::BaseMechanicView* GetBaseMechanicView(puzzle::LetterView& cell) override;
  void UseCell(puzzle::LetterView& cell, puzzle::BaseMechanicView& view) override;
  void ShowStartLevelAnimation() override;
  // The expansion letter wears the look of the current type.
  void ReInitSkin(puzzle::BaseMechanicView& view) const;

  int Coins() const;
  DateTime RefreshTimePiggyBankDateTime() const;
  bool PiggyBankActivityTimer() const;
  bool PiggyBankActivity() const;
  // Null when there is no step.
  const economy::PiggyBankProgressElement* PiggyBankProgressElement() const;
  // The current step, as the reports tell of it.
  PiggyBankReportState ReportState() const;
  // The expansion letter was opened by the level's last word: the level-complete window shows the increase.
  bool IsIncreaseCapacityInFinalDialog() const { return _isIncreaseCapacityInFinalDialog; }
  // The countdown as it stood before that expansion stopped it.
  bool PiggyBankActivityTimerIncreaseCapacity() const { return _activityTimerIncreaseCapacity; }
  DateTime RefreshTimePiggyBankDateTimeIncreaseCapacity() const { return _refreshTimeIncreaseCapacity; }
  bool IsIgnoreReboundPiggyBankHideGratuityLvl() const { return _isIgnoreRebound; }

  // The piggy bank shows from its level on, once it has a step; nothing ever hides it again.
  void CheckActivatePiggyBank(int currentGlobalLevel);
  // The day's tip, capped at the capacity.
  void AddCoins(int tipCoins);
  // Pays the coins (unless a bought box already did), moves on to the next step and plays the opening. The payment
  // and the next step are stored in the same frame.
  void OpenPiggyBank(OpenPiggyBankSetting setting, OpenPiggyBankReportType type, OpenPiggyBankPlacement placement,
                     const std::string& itemId);
  // While blocked, a countdown that ran out does not renew the piggy bank; releasing checks at once.
  void SetBlockCheckState(bool isBlock);
  // Counts down the level-complete windows that still show the tip bouncing off a full piggy bank.
  void ReInitIgnoreReboundPiggyBankHideGratuityLvl();

  // Renews when the countdown ran out, or starts a step when there is none; `isUsed` moves on to the next step.
  void ReGenerateIfNeed(bool isUsed);
  void ReGenerate(bool isUsed);

  // The remote rules in force.
  static std::shared_ptr<const MvPiggyBankSettingsData> Settings();
  // Whether a countdown ran out, against the document's rules.
  bool IsExpired(DateTime now) const;

  // After every renewal and every opening: the views follow the new step.
  Event<> ReGeneratePiggyBankProgressElementEvent;

 private:
  void Update() override;
  // Starts the countdown of a full piggy bank; false when the document gives none.
  bool UpdateTimer();
  void SetPiggyProgressElement(const std::string& text);
  void OpenExpansion(puzzle::BaseMechanicView& view);

  std::optional<economy::PiggyBankProgressElement> _step;
  bool _isAwake = false;
  bool _isBlock = false;
  bool _isIncreaseCapacityInFinalDialog = false;
  bool _activityTimerIncreaseCapacity = false;
  DateTime _refreshTimeIncreaseCapacity;
  bool _isIgnoreRebound = false;
};

// The mechanic of the main scene.
PiggyBankLogicMechanic& PiggyBank();

}  // namespace morvane::economy
