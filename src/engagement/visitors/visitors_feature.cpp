#include "engagement/visitors/visitors_feature.h"

#include "engagement/trains/train_logic_mechanic.h"
#include "engagement/visitors/bug_mechanic.h"
#include "engagement/visitors/retention_logic_mechanic.h"
#include "engagement/visitors/retention_mechanic_view.h"
#include "puzzle/mechanics/mechanics_manager.h"
#include "puzzle/screen/game_screen.h"
#include "ui/box.h"

namespace morvane::engagement {
namespace {

constexpr Vec2 kButtonSize{80, 80};
constexpr Vec2 kBoardSize{190, 76};

}  // namespace

void AddVisitorsMechanics(puzzle::MechanicsManager& manager, puzzle::GameScreen& screen) {
  using puzzle::Mechanic;
  Node& overlay = *screen.places.overlay;
  // Left of the traced word, standing on the foot of its corner, which keeps clear of the shuffle below.
  auto& button = ui::Box(*screen.places.leftCorner)
                     .Add<RetentionMechanicView>(
                         {.name = "VisitorButton", .at = ui::Bottom(0).Pivoted(0.5f, 0), .size = kButtonSize});
  // Over the top left of the board, which it covers while the trains run.
  auto& board = ui::Box(overlay).Add<EasyStartMechanicsBoardView>(
      {.name = "TrainsBoard", .at = ui::TopLeft(kBoardSize.x / 2 + 8, 170), .size = kBoardSize});

  ui::Box layer(overlay);
  Node& flights = layer.Group({.name = "Visitors", .at = ui::Fill()}).GetNode();
  flights.SetTakesInput(false);
  // The visitors come in from beyond either edge, a little above the middle of the board.
  Node& right =
      layer.Group({.name = "VisitorsStartRight", .at = ui::At({1, 0.6f}, {80, 0}), .size = Vec2(10)}).GetNode();
  Node& left =
      layer.Group({.name = "VisitorsStartLeft", .at = ui::At({0, 0.6f}, {-80, 0}), .size = Vec2(10)}).GetNode();

  manager.Add<RetentionLogicMechanic>(Mechanic::Retention, button, right, left);
  manager.Add<LadyBugLogicMechanic>(Mechanic::LadyBug, flights);
  manager.Add<ButterflyLogicMechanic>(Mechanic::Butterfly, flights);
  manager.Add<GoldenButterflyLogicMechanic>(Mechanic::GoldenButterfly, flights, flights);
  manager.Add<TrainRetentionMechanic>(Mechanic::Train, flights);
  manager.AddWithoutCell<TrainLogicMechanic>("TrainRun", board, flights, overlay);
}

}  // namespace morvane::engagement
