/*
 * Tests the window in which the player picks the cell that a pointer hint opens. The window
 * borrows the cells from the grid, moves them into its own panel and must return them, whether the
 * player chooses, closes or is cut short. Its callback reports the cell and whether it was a
 * cancel, and `finishes` shows that it comes once per opening.
 */
#include <gmock/gmock.h>

#include "dialogs/host/dialog_controller.h"
#include "dialogs/words/hint_pointer_dialog.h"
#include "engine/input/input.h"
#include "engine/scene/world.h"
#include "puzzle/grid/letter_view.h"
#include "remote/config/remote_configs_manager.h"
#include "support/fresh_stores.h"

namespace morvane::dialogs {
namespace {

using testing::ElementsAreArray;

// A row of three closed cells between two other children of the grid, and a window that tells what it chose.
class HintPointer : public test::FreshStores {
 protected:
  HintPointer() {
    AddWindowHost();
    // With neighbours on both sides, a cell put back at the wrong index shows up in the order of
    // the children.
    grid.AddChild("Before");
    for (int index = 0; index < 3; ++index) {
      auto& cell = grid.AddChild<puzzle::LetterView>(
          "Cell", {.position = {-120.f + 120.f * index, 100}, .sizeDelta = {100, 100}});
      cells.push_back(&cell);
    }
    grid.AddChild("After");
    // The scale makes the lift harder: under another parent a cell keeps its size on screen only
    // if the grid's 0.8 is carried over.
    grid.SetScale(0.8f);
  }
  // The test value sits in the shared configuration. Removing it here also covers a test that ends
  // early on a failed assertion, so it cannot reach the next one.
  ~HintPointer() override { remote::Config().MvPointerClarifyDialog.RemoveTestValue(); }

  void Open() {
    ShowHintPointerDialog(cells, {0, 0}, [this](puzzle::LetterView* cell, bool isCancel) {
      chosen = cell;
      cancelled = isCancel;
      ++finishes;
    });
    RunFor(0.5f);
  }

  static void Tap(NodeArg node) {
    input::PushDown(0, node->WorldRect().Center());
    input::PushUp(0, node->WorldRect().Center());
    RunFor(0.05f);
  }

  std::vector<std::string> Children() const {
    std::vector<std::string> names;
    for (int index = 0; index < grid.ChildCount(); ++index) names.push_back(grid.Child(index).Name());
    return names;
  }

  // Names alone cannot tell the three cells apart, so each is also compared by address, at its
  // index plus one because Before comes first. Position and scale are local, which shows that
  // nothing of the lift is left on the cell.
  void ExpectAllBack() const {
    EXPECT_THAT(Children(), ElementsAreArray({"Before", "Cell", "Cell", "Cell", "After"}));
    for (size_t index = 0; index < cells.size(); ++index) {
      EXPECT_EQ(&grid.Child(static_cast<int>(index) + 1), &cells[index]->GetNode());
      EXPECT_EQ(cells[index]->GetNode().Position(), Vec2(-120.f + 120.f * static_cast<float>(index), 100));
      EXPECT_EQ(cells[index]->GetNode().Scale(), Vec2(1));
    }
  }

  Node& grid = world::Root().AddChild("Grid", Placement::Filling());
  std::vector<puzzle::LetterView*> cells;
  puzzle::LetterView* chosen = nullptr;
  bool cancelled = false;
  int finishes = 0;
};

TEST_F(HintPointer, TheCellsAreLiftedWhereTheyWereAndOneTapOpensOne) {
  // Measured in the world before the lift, to compare with the same cell under the panel.
  const Rect before = cells[1]->GetNode().WorldRect();
  Open();
  EXPECT_EQ(cells[1]->GetNode().Parent()->Name(), "Panel");
  EXPECT_NEAR(cells[1]->GetNode().WorldRect().Center().x, before.Center().x, 0.01f);
  EXPECT_NEAR(cells[1]->GetNode().WorldRect().Size().x, before.Size().x, 0.01f);

  Tap(*cells[1]);
  // Comes 0.05 s after the first tap and must not change the choice.
  Tap(*cells[2]);
  EXPECT_TRUE(cells[1]->IsSuccessLetter) << "Nothing else may open the cell while the finger comes down.";
  RunFor(1);
  EXPECT_EQ(finishes, 1);
  EXPECT_EQ(chosen, cells[1]);
  EXPECT_FALSE(cancelled);
  EXPECT_FALSE(Host().ActivityDialog());
  ExpectAllBack();
}

TEST_F(HintPointer, ClosingBeforeAChoiceIsACancelAndPutsEveryCellBack) {
  Open();
  Host().Close();
  RunFor(1);
  EXPECT_EQ(finishes, 1);
  EXPECT_EQ(chosen, nullptr);
  EXPECT_TRUE(cancelled);
  ExpectAllBack();

  Open();
  // No frames run after this, so the callback and the return of the cells must both be done before
  // the call ends.
  Host().CloseAllMoment();
  EXPECT_EQ(finishes, 2);
  EXPECT_TRUE(cancelled);
  ExpectAllBack();
}

TEST_F(HintPointer, WhenAskedToMakeSureTheOpenButtonConfirmsTheLastChoice) {
  // Set before opening, so that the window comes up in the mode that asks for confirmation.
  remote::Config().MvPointerClarifyDialog.SetTestValue("true");
  Open();
  Tap(*cells[0]);
  // In this mode a tap only selects: the second replaces the first, and no cell opens until the
  // button is pressed.
  Tap(*cells[2]);
  EXPECT_FALSE(cells[2]->IsSuccessLetter);
  Node* open = world::Root().Find("Primary");
  ASSERT_NE(open, nullptr);
  RunFor(0.4f);
  Tap(open);
  RunFor(1);
  EXPECT_EQ(chosen, cells[2]);
  EXPECT_FALSE(cancelled);
  EXPECT_FALSE(cells[0]->IsSuccessLetter);
  ExpectAllBack();
}

}  // namespace
}  // namespace morvane::dialogs
