/*
 * Connects the country pictures to the game in two stages: hooks on travel, level starts and
 * stored progress, then the mechanics and views of one game screen. The level-start hook looks the
 * welcome mechanic up among the services each time instead of holding on to it. The other hooks
 * load pictures or write the stored counters directly.
 */
#include "engagement/country_pictures/country_pictures_feature.h"

#include "engagement/country_pictures/christmas_balls_logic_mechanic.h"
#include "engagement/country_pictures/country_pictures_stored.h"
#include "engagement/country_pictures/custom_game_screen_logic_mechanic.h"
#include "engagement/country_pictures/custom_game_screen_view.h"
#include "engagement/country_pictures/new_year_decor.h"
#include "engagement/country_pictures/tablecloth_logic_mechanic.h"
#include "engagement/country_pictures/welcome_screen_logic_mechanic.h"
#include "engagement/country_pictures/welcome_screen_view.h"
#include "frame/registry/manager_singletons.h"
#include "frame/world/countries.h"
#include "meta/travel/travel_hooks.h"
#include "presentation/audio/audio_manager.h"
#include "puzzle/controls/board_with_rope.h"
#include "puzzle/flow/level_start_steps.h"
#include "puzzle/grid/salver_words.h"
#include "puzzle/mechanics/mechanics_manager.h"
#include "puzzle/screen/game_screen.h"
#include "ui/box.h"

namespace morvane::engagement {
namespace {

// In the season the game screen wears a garland of baubles along the top of the cloth, and its chef a Santa hat.
void AddNewYearDecor(puzzle::GameScreen& screen) {
  // The group is built in any season; NewYearDecor alone decides whether it is seen, so the
  // baubles and garland need no check of their own.
  ui::Box decor = ui::Box(*screen.places.onCloth).Group({.name = "NewYear", .at = ui::Fill()});
  decor.GetNode().Add<NewYearDecor>();
  decor.GetNode().SetTakesInput(false);
  decor.Image({.name = "Garland", .sprite = "new_year/garland", .at = ui::TopBand(56, -6), .mode = Image::Mode::Tile});
  constexpr std::array kBaubles{"new_year/ball_red", "new_year/ball_gold", "new_year/ball_green", "new_year/ball_blue"};
  for (size_t i = 0; i < 6; ++i) {
    // Subtracting 2.5 centres the six baubles: they stand at -280, -168, -56, 56, 168 and 280, and
    // the fifth and sixth repeat red and gold.
    const float x = (static_cast<float>(i) - 2.5f) * 112;
    decor.Image({.name = fmt::format("Bauble{}", i),
                 .sprite = kBaubles[i % kBaubles.size()],
                 .at = ui::Top(46, x),
                 .size = {28, 0}});
  }
  if (Node* chef = screen.boardWithRope->GetNode().Find("Chef")) {
    // The order matters: index 0 is worn out of season and index 1 in it.
    chef->Add<NewYearSkeletonElement>(std::vector<std::string>{"default", "new_year"});
  }
}

}  // namespace

// Each call appends another set of hooks, so a second one would make every hook run twice.
void RegisterCountryPictures() {
  meta::Travel().townChosen.push_back(
      [](const frame::Town& town) { TableclothLogicMechanic::LoadNextSprite(town, 0); });
  puzzle::LevelStartSteps().push_back([](const puzzle::LevelStartContext& level, Action proceed) {
    auto* welcome = frame::Services().Find<WelcomeScreenLogicMechanic>();
    // `proceed` must be called for the level to go on: here at once when there is no welcome
    // mechanic, otherwise it is handed over to that mechanic.
    if (!welcome) return proceed();
    welcome->ShowScreenIfNeed(level.isDailyLevel, level.isGrandCruise, std::move(proceed));
  });
  // A country begins without decorations.
  puzzle::SalverWords::ChapterStarts().push_back(
      [] { CountryPicturesStored::Instance().DecorationElementIndexActivate.SetValue(0); });
  // Levels set from outside make the grand cruise's welcome due again from the level reached.
  frame::Countries::LevelsReplaced().push_back([](int level) {
    // Counts from the end of the ordinary levels: five past kGameLevelCount gives 5 and stores 4,
    // while any level below the count gives -1 and stores -2.
    const int levelInCruise = std::max(-1, level - frame::Countries::kGameLevelCount);
    CountryPicturesStored::Instance().LastLevelWelcomeScreen.SetValue(levelInCruise - 1);
  });
}

void AddCountryPicturesMechanics(puzzle::MechanicsManager& manager, puzzle::GameScreen& screen) {
  using puzzle::Mechanic;
  manager.Add<ChristmasBallsLogicMechanic>(Mechanic::ChristmasBalls);
  auto& tablecloth = manager.Add<TableclothLogicMechanic>(Mechanic::Tablecloth, *screen.tablecloth);
  // The next country's music is fetched with its pictures.
  TableclothLogicMechanic::LoadNextEvent().Subscribe(
      tablecloth, [](const frame::Town& town) { presentation::AudioManager::PreLoadTownMusic(town); });
  auto& decorations = screen.places.onClothEdge->AddChild<CustomGameScreenView>("Decorations", ui::Fill());
  manager.Add<CustomGameScreenLogicMechanic>(Mechanic::CustomGameScreen, decorations, *screen.places.overlay);
  AddNewYearDecor(screen);
  auto& welcome = screen.places.overlay->AddChild<WelcomeScreenView>("WelcomeScreen", ui::Fill());
  manager.Add<WelcomeScreenLogicMechanic>(Mechanic::WelcomeScreenLogicMechanic, welcome);
}

}  // namespace morvane::engagement
