/*
 * Covers the panel of booster counters: the font size shared by its figures, the stock shown by
 * each counter, and the slide in and out. The size tests work on a table alone, while the panel
 * tests set the stored amounts first, then call ReInit and RefreshValuesView and read the labels
 * back.
 */
#include "economy/boxes/receptions_view.h"

#include <gmock/gmock.h>

#include "engine/scene/world.h"
#include "engine/text/label.h"
#include "frame/storage/game_settings.h"
#include "support/fresh_stores.h"

namespace morvane::economy {
namespace {

using Params = ReceptionsAmountAutoSize::ResizeParams;

// The longest figure picks the first row whose length is enough: lengths 2 and 6 give 6, which
// fits the row for 7 and so size 36. A length of 9 is past the table and takes the last size; no
// lengths at all take the first.
TEST(BoosterLabels, TakeTheSizeThatTheLongestFigureAllows) {
  const std::vector<Params> table{{3, 60}, {5, 48}, {7, 36}};
  const struct {
    std::vector<int> lengths;
    float size;
  } cases[] = {
      {{2, 6}, 36}, {{1, 2}, 60}, {{4}, 48}, {{9}, 36}, {{}, 60},
  };
  for (const auto& [lengths, size] : cases) {
    EXPECT_EQ(ReceptionsAmountAutoSize::SizeFor(table, lengths), size) << fmt::format("{}", fmt::join(lengths, " "));
  }
  ReceptionsAmountAutoSize autoSize{.resizeParams = table};
  EXPECT_EQ(autoSize.GetFontSizeByLenght(5), 48);
  EXPECT_EQ(autoSize.GetFontSizeByLenght(8), 36);
}

class BoosterPanel : public test::FreshStores {
 protected:
  float ViewX() const { return panel.GetNode().Find("View")->Position().x; }
  ReceptionsView& panel = world::Root().AddChild<ReceptionsView>("Boosters", Placement::Filling());
};

TEST_F(BoosterPanel, ShowsTheStocksAndGivesEachKindItsOwnCounter) {
  frame::GameSettings::Instance().LocaleData.HintLetterData.SetAmount(3);
  frame::GameSettings::Instance().LocaleData.HintPointerData.SetAmount(12345);
  panel.ReInit();
  panel.RefreshValuesView(false);
  auto* hints = dynamic_cast<ReceptionView*>(panel.GetCurrencyView(presentation::VfxType::Hint));
  auto* pointers = dynamic_cast<ReceptionView*>(panel.GetCurrencyView(presentation::VfxType::Pointer));
  ASSERT_NE(hints, nullptr);
  ASSERT_NE(pointers, nullptr);
  EXPECT_EQ(hints->ValueText().Text(), "x3");
  EXPECT_EQ(pointers->ValueText().Text(), "x12345");
  EXPECT_EQ(hints->FinishAmountVfxType(), 3);
  EXPECT_EQ(hints->ValueText().Style().size, pointers->ValueText().Style().size)
      << "A long figure shrinks all the counters alike.";
  EXPECT_EQ(panel.GetCurrencyView(presentation::VfxType::Coins), nullptr) << "No fly effects to fall back on here.";
}

TEST_F(BoosterPanel, ASecondShowDoesNotRestartTheSlideAndHidingWhileHiddenDoesNothing) {
  panel.Hide(0.3f);
  RunFor(0.5f);
  EXPECT_FALSE(panel.GetNode().IsActive());
  EXPECT_EQ(ViewX(), ReceptionsView::hidePositionX);

  panel.Show(0.3f);
  RunFor(0.2f);
  panel.Show(0.3f);
  // 0.32 s after the first show and 0.12 s after the second: a restarted slide would still be on
  // its way.
  RunFor(0.12f);
  EXPECT_EQ(ViewX(), 0) << "In by 0.3 s, as the first show began.";
  EXPECT_TRUE(panel.IsActivity());

  panel.Hide(0.3f);
  // The panel's node is switched off once the slide out has ended.
  RunFor(0.35f);
  EXPECT_EQ(ViewX(), ReceptionsView::hidePositionX);
  EXPECT_FALSE(panel.GetNode().IsActive());
}

}  // namespace
}  // namespace morvane::economy
