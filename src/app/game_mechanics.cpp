/*
 * Fills the mechanics manager with the game's own level mechanics, then lets the features add
 * theirs. Each is added under a Mechanic key, used once in this function, along with the parts of
 * the screen it works on. The manager and the screen belong to the caller. Several mechanics are
 * given the same board, platter or panel, so a change to one of those parts concerns them all.
 */
#include "app/game_mechanics.h"

#include "app/features.h"

#include "mechanics/board/level_end_mechanics.h"
#include "mechanics/board/mix_platter_letters_logic_mechanic.h"
#include "mechanics/board/opener_logic_mechanic.h"
#include "mechanics/board/star_logic_mechanics.h"
#include "mechanics/board/start_session_open_letters_mechanic.h"
#include "mechanics/book/book_logic_mechanic.h"
#include "mechanics/hints/coin_logic_mechanic.h"
#include "mechanics/hints/hint_buttons.h"
#include "mechanics/hints/hint_logic_mechanic.h"
#include "mechanics/hints/hint_pointer_logic_mechanic.h"
#include "mechanics/hints/hint_tv_logic_mechanic.h"
#include "mechanics/hints/lightning_logic_mechanic.h"
#include "mechanics/ranks/skill_points_logic_mechanic.h"
#include "meta/daily/daily_level_logic_mechanic.h"
#include "meta/travel/grand_tour_logic_mechanic.h"
#include "puzzle/combo/combo_logic_mechanic.h"
#include "puzzle/mechanics/mechanics_manager.h"
#include "puzzle/platter/platter.h"
#include "puzzle/platter/recruited_panel.h"
#include "puzzle/screen/game_screen.h"

namespace morvane::app {

using puzzle::Mechanic;

void AddMechanics(puzzle::MechanicsManager& manager, puzzle::GameScreen& screen) {
  // The screen's parts are dereferenced here and below, so the screen must have built them before
  // this function is called.
  manager.Add<puzzle::ComboLogicMechanic>(Mechanic::Combo, *screen.inscriptionsManager, *screen.comboVfx);

  // The buttons are laid out once, ahead of the mechanics that receive them. The set also holds
  // the shuffle button, which goes to the letter mixing further down.
  const mechanics::HintButtons buttons = mechanics::LayOutHintButtons(screen);
  manager.Add<mechanics::HintLogicMechanic>(Mechanic::Hint, buttons.letter);
  manager.Add<mechanics::HintTvLogicMechanic>(Mechanic::HintTv, buttons.tv);
  manager.Add<mechanics::LightningLogicMechanic>(Mechanic::Lightning, buttons.lightning);
  manager.Add<mechanics::HintPointerLogicMechanic>(Mechanic::HintPointer, buttons.pointer);
  // Unlike the four hints above, this one is given no button.
  manager.Add<mechanics::CoinLogicMechanic>(Mechanic::Coin);

  manager.Add<mechanics::MixPlatterLettersLogicMechanic>(Mechanic::MixPlatterLetters, *screen.platter, buttons.shuffle);
  manager.Add<mechanics::StarWordLogicMechanic>(Mechanic::StarWord);
  manager.Add<mechanics::StarLetterLogicMechanic>(Mechanic::StarLetter);
  manager.Add<mechanics::OpenerLogicMechanic>(Mechanic::Opener);
  manager.Add<mechanics::StandardLogicMechanic>(Mechanic::Standard);
  manager.Add<mechanics::LastWordLogicMechanic>(Mechanic::LastWord);
  manager.Add<mechanics::StartSessionOpenLettersMechanic>(Mechanic::StartSessionOpenLetters, *screen.boardWithRope);
  manager.Add<mechanics::FinishLevelAnimationLogicMechanic>(Mechanic::FinishLevelAnimation);

  // The book gets the same rope board as the opening letters above and the board's own mechanic
  // below, and the same recruited panel whose node the skill points use.
  manager.Add<mechanics::BookLogicMechanic>(Mechanic::Book, *screen.bookButtonView, *screen.boardWithRope,
                                            screen.platter->RecruitedPanel());
  manager.Add<mechanics::BoardWithRopeLogicMechanic>(Mechanic::BoardWithRope, *screen.boardWithRope);

  manager.Add<mechanics::SkillPointsLogicMechanic>(Mechanic::SkillPoints, *screen.places.rightCorner,
                                                   screen.platter->RecruitedPanel().GetNode(), *screen.places.overlay);

  manager.Add<meta::DailyLevelLogicMechanic>(Mechanic::DailyLevel);
  manager.Add<meta::DailyLevelHelpLogicMechanic>(Mechanic::DailyLevelHelp);

  manager.Add<meta::GrandTourLogicMechanic>(Mechanic::GrandTour);

  // The features come last, so the game's own mechanics are already in the manager when theirs are
  // added.
  AddFeatureMechanics(manager, screen);
}

}  // namespace morvane::app
