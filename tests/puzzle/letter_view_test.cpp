#include <gmock/gmock.h>

#include "engine/scene/world.h"
#include "frame/pools/pool_manager.h"
#include "frame/registry/manager_singletons.h"
#include "puzzle/grid/letter_view.h"
#include "puzzle/mechanics/mechanics_manager.h"
#include "support/fresh_stores.h"

namespace morvane::puzzle {
namespace {

using State = LetterView::State;

class PooledTiles : public test::FreshStores {
 protected:
  PooledTiles() {
    AddWindowHost();
    frame::Services().Register(world::Root().AddChild<MechanicsManager>("Mechanics", Placement::Filling()));
  }

  Node& grid = world::Root().AddChild("Grid", Placement::Filling());
};

// The pool's tiles are made while the game loads; boards then take them and give them back level after level, each
// time in other looks. None of that may add to what lives, or the count climbs for as long as the game is played.
TEST_F(PooledTiles, BoardAfterBoardInEveryLookAddsNothingToATile) {
  frame::BasePool<LetterView>& pool = frame::SharedPool<LetterView>();
  pool.Reserve(3);
  const int made = world::LiveNodeCount();
  for (int board = 0; board < 3; ++board) {
    std::vector<LetterView*> cells;
    for (int cell = 0; cell < 3; ++cell) cells.push_back(&pool.Pop(grid));
    for (int state = 0; state < StateViewHelper::kStateCount; ++state) {
      // The looks go round the three tiles, so that each meets every look over the boards.
      cells[(state + board) % 3]->AddState(static_cast<State>(state));
    }
    RunFor(0.5f);
    for (LetterView* cell : cells) cell->ReturnInPool();
    EXPECT_EQ(world::LiveNodeCount(), made) << "after board " << board;
  }
}

}  // namespace
}  // namespace morvane::puzzle
