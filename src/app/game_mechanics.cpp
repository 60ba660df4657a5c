#include "app/game_mechanics.h"

#include "meta/daily/daily_level_logic_mechanic.h"
#include "mechanics/book/book_logic_mechanic.h"
#include "mechanics/ranks/skill_points_logic_mechanic.h"
#include "meta/travel/grand_tour_logic_mechanic.h"
#include "puzzle/combo/combo_logic_mechanic.h"
#include "puzzle/mechanics/mechanics_manager.h"
#include "puzzle/platter/platter.h"
#include "puzzle/platter/recruited_panel.h"
#include "puzzle/screen/game_screen.h"

namespace morvane::app {

using puzzle::Mechanic;

void AddMechanics(puzzle::MechanicsManager& manager, puzzle::GameScreen& screen) {
  manager.Add<puzzle::ComboLogicMechanic>(Mechanic::Combo, *screen.inscriptionsManager, *screen.comboVfx);

  // TODO(hints): Hint, HintTv, Lightning, HintPointer and Coin.

  // TODO(mechanics): MixPlatterLetters, StarWord, StarLetter, Opener, Standard, LastWord, StartSessionOpenLetters and
  // FinishLevelAnimation.

  manager.Add<mechanics::BookLogicMechanic>(Mechanic::Book, *screen.bookButtonView, *screen.boardWithRope,
                                            screen.platter->RecruitedPanel());
  manager.Add<mechanics::BoardWithRopeLogicMechanic>(Mechanic::BoardWithRope, *screen.boardWithRope);

  manager.Add<mechanics::SkillPointsLogicMechanic>(Mechanic::SkillPoints, *screen.places.rightCorner,
                                                   screen.platter->RecruitedPanel().GetNode(), *screen.places.overlay);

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
