/*
 * Checks small helpers for stored lists, shuffling, prices, flight paths and counting labels
 * against exact values. Most cases call static functions with literal input; the last uses a
 * fixture, since it adds a label to the scene and lets time pass before reading it.
 */
#include "engine/scene/world.h"
#include "engine/text/label.h"
#include "frame/util/animation_of_accrual.h"
#include "frame/util/common_util.h"
#include "frame/util/currency_converter.h"
#include "frame/util/vector3_path.h"
#include "support/fresh_stores.h"

namespace morvane::frame {
namespace {

using testing::ElementsAre;

TEST(StoredList, KeepsEmptyItemsExceptAtTheFront) {
  // Four items go in and three come back: the empty one in front leaves no separator, while the
  // one in the middle survives as two in a row.
  EXPECT_EQ(CommonUtil::ListToString(std::vector{"", "a", "", "b"}), "a;;b");
  EXPECT_THAT(CommonUtil::StringToList("a;;b"), ElementsAre("a", "", "b"));
  EXPECT_THAT(CommonUtil::StringToList(""), ElementsAre());
  EXPECT_THAT(CommonUtil::StringToIntList("1;x;-3"), ElementsAre(1, -3));
}

TEST(SortRandom, AGuaranteedShuffleAlwaysMovesSomething) {
  Random random(1);
  // Two items have only one other order, so a plain shuffle would leave them in place about half
  // the time and fail within these rounds.
  for (int round = 0; round < 50; ++round) {
    std::vector items{1, 2};
    Logic::SortRandom(items, true, random);
    ASSERT_THAT(items, ElementsAre(2, 1));
  }
}

TEST(Prices, ComeApartIntoNumberAndCurrency) {
  EXPECT_EQ(CurrencyConverter::TryParse("1 204,50 €"), 1204.5f);
  EXPECT_EQ(CurrencyConverter::GetCurrencySymbols("1 204,50 €"), "€");
  EXPECT_FALSE(CurrencyConverter::TryParse("$1,204.50"));
}

TEST(Paths, AFlightBowsUpwardsEitherWay) {
  const Vec2 left(0, 0), right(100, 0), top(50, 25);
  // The middle point lies halfway along and 0.25 of the length of 100 above it, hence (50, 25).
  // The last argument puts the start in front.
  EXPECT_THAT(Vector3Path::GetPositions(left, right, true, 0.25f, true), ElementsAre(left, top, right));
  EXPECT_THAT(Vector3Path::GetPositions(right, left, true, 0.25f), ElementsAre(top, left));
  EXPECT_THAT(Vector3Path::GetPositions(top, top, true, 0.25f), ElementsAre(top, top));
}

TEST(Paths, ASmoothedLinePassesThroughItsPoints) {
  const std::vector<Vec2> points{{0, 0}, {40, 40}, {80, 0}};
  // Each segment yields its own 3 points, ends included, so the joint at (40, 40) comes twice.
  EXPECT_THAT(Vector3Path::TransformToCubicBezierCurve(points, 3),
              ElementsAre(points[0], Vec2(14, 20), points[1], points[1], Vec2(66, 20), points[2]));
  EXPECT_THAT(Vector3Path::TransformToCubicBezierCurve(points, 1),
              ElementsAre(points[0], points[1], points[1], points[2]));
}

using Accrual = test::FreshStores;

TEST_F(Accrual, LandsExactlyOnALargeNumber) {
  auto& label = world::Root().AddChild<Label>("Coins");
  // A float near this size moves in steps of 8 and would show 100000000, so the final text has to
  // come from the integer target.
  AnimationOfAccrual::AnimationAccrual(label, 0, 100'000'001, 0.5f, presentation::SoundType::Ignore, "+{0}");
  RunFor(1);
  EXPECT_EQ(label.Text(), "+100000001");
}

}  // namespace
}  // namespace morvane::frame
