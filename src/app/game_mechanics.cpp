#include "app/game_mechanics.h"

#include "meta/daily/daily_level_logic_mechanic.h"
#include "meta/travel/grand_tour_logic_mechanic.h"
#include "puzzle/combo/combo_logic_mechanic.h"
#include "puzzle/mechanics/mechanics_manager.h"
#include "puzzle/screen/game_screen.h"

namespace morvane::app {

using puzzle::Mechanic;

void AddMechanics(puzzle::MechanicsManager& manager, puzzle::GameScreen& screen) {
  manager.Add<puzzle::ComboLogicMechanic>(Mechanic::Combo, *screen.inscriptionsManager, *screen.comboVfx);

  // TODO(hints): Hint, HintTv, Lightning, HintPointer and Coin.

  // TODO(mechanics): MixPlatterLetters, StarWord, StarLetter, Opener, Standard, LastWord, StartSessionOpenLetters and
  // FinishLevelAnimation.

  // TODO(book): Book and BoardWithRope.

  // TODO(ranks): SkillPoints.

  manager.Add<meta::DailyLevelLogicMechanic>(Mechanic::DailyLevel);
  manager.Add<meta::DailyLevelHelpLogicMechanic>(Mechanic::DailyLevelHelp);

  manager.Add<meta::GrandTourLogicMechanic>(Mechanic::GrandTour);

  // TODO(visitors): Retention, LadyBug, Butterfly and GoldenButterfly.
  // TODO(trains): Train.
  // TODO(events): Events.
  // TODO(postcards): Postcard.
  // TODO(piggy_bank): PiggyBank.
  // TODO(country_pictures): Tablecloth, CustomGameScreen, WelcomeScreenLogicMechanic and ChristmasBalls.
}

}  // namespace morvane::app
