/*
 * Hands a parsed wheel document to a SectorsView in a scene and checks that a prize appears at its
 * place in the document, not at its position in the list of sectors given. A place without a
 * sector stays hidden.
 */
#include "economy/wheel/sectors_view.h"

#include <gmock/gmock.h>

#include "economy/wheel/daily_bonus_settings.h"
#include "engine/scene/world.h"
#include "engine/text/label.h"
#include "support/fresh_stores.h"

namespace morvane::economy {
namespace {

class WheelView : public test::FreshStores {
 protected:
  WheelView() { AddWindowHost(); }

  std::string AmountAt(int index) const { return wheel.ViewAt(index)->amountText->Text(); }

  SectorsView& wheel = world::Root().AddChild<SectorsView>("Wheel", Placement::Filling());
};

TEST_F(WheelView, ShowsEachSectorAtItsOwnPlaceWhenOneOfTheDocumentWasDropped) {
  MvDailyBonusSettings settings;
  settings.Parse(Json::Parse(R"({"sectors": [
      {"sector_id": 1, "values": [{"type": "Coins", "amount": 10, "probability": 1}]},
      {"sector_id": 2, "values": [{"type": "Unknown", "amount": 20, "probability": 1}]},
      {"sector_id": 3, "values": [{"type": "Coins", "amount": 30, "probability": 1}]}]})"));
  // Two pointers remain after parsing, with Index 0 and 2, so the second must fill place 2 and not
  // place 1. They point into settings.Sectors, which must outlive them.
  std::vector<const Sector*> sectors;
  for (const Sector& sector : settings.Sectors) sectors.push_back(&sector);
  wheel.ReInit(sectors);
  RunFor(0.1f);

  EXPECT_EQ(AmountAt(0), "10");
  EXPECT_FALSE(wheel.ViewAt(1)->GetNode().IsVisible()) << "The dropped sector's place shows nothing.";
  EXPECT_TRUE(wheel.ViewAt(2)->GetNode().IsVisible());
  EXPECT_EQ(AmountAt(2), "30") << "The wheel stops by a sector's place, so the place shows that sector's prize.";
  EXPECT_FALSE(wheel.ViewAt(9)->GetNode().IsVisible());
}

}  // namespace
}  // namespace morvane::economy
