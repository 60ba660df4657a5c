/*
 * Carries the pointer hint through two steps joined by a window. The first Use hands the closed
 * cells to HintLogicMechanic, which shows the window. The second takes the picked cell, charges
 * for it and sends it back to HintLogicMechanic to be opened. A cancelled window ends there, with
 * nothing charged.
 */
#include "mechanics/hints/hint_pointer_logic_mechanic.h"
#include "dialogs/tutorials/tutorials_manager.h"
#include "frame/registry/manager_singletons.h"
#include "puzzle/grid/letter_view.h"

#include "analytics/reports/hint_reports.h"
#include "frame/storage/game_settings.h"
#include "mechanics/hints/hint_button_view.h"
#include "mechanics/hints/hint_logic_mechanic.h"
#include "remote/config/remote_configs_manager.h"

namespace morvane::mechanics {
namespace {

constexpr float kPointerSeconds = 0.8f;

}  // namespace

void HintPointerLogicMechanic::OpenLevel(frame::Town& town) { _button.ReInit(town); }

void HintPointerLogicMechanic::Use(Views cells) {
  frame::Services().Get<HintLogicMechanic>().ShowDialog(std::move(cells));
  frame::Services().TutorialsManager().GetHintTutorialsHelper().StopTutorials();
}

void HintPointerLogicMechanic::Use(puzzle::LetterView* cell, bool isCancel) {
  // The window has marked the cell open already, so that nothing else takes it meanwhile.
  if (isCancel || !cell) return;
  // Read before the charge, so the report shows what the player had before paying: 90 coins
  // against a cost of 100 gives enoughCoins false, even when a free hint pays.
  const int balance = frame::GameSettings::Instance().LocaleData.CoinsData.Amount();
  analytics::ClickHintReportEvent::Send({.mechanic = puzzle::Mechanic::HintPointer,
                                         .enoughCoins = balance - remote::Config().MvPointerHintCost.Value() >= 0,
                                         .isVideo = false,
                                         .amountFree = _button.AmountFree()},
                                        Level());
  _button.DecreaseFreeOrCoins();
  // A list of one leaves the hint no other cell to choose.
  frame::Services().Get<HintLogicMechanic>().UseHint(false, {cell}, _button.GetNode().WorldPosition(), kPointerSeconds,
                                                     false, HintLogicMechanic::HintType::Pointer);
}

}  // namespace morvane::mechanics
