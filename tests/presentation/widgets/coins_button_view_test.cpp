/*
 * Checks a button that sells an action for coins: a click that can be paid runs the action and
 * takes the price from the stored balance, one that cannot be paid or is blocked does neither. The
 * fixture starts each test with a balance of 100, a price of 60 and an action that counts its
 * runs.
 */
#include "presentation/widgets/coins_button_view.h"

#include <gmock/gmock.h>

#include "analytics/reports/resource_type.h"
#include "engine/scene/world.h"
#include "frame/storage/game_settings.h"
#include "support/fresh_stores.h"
#include "ui/box.h"

namespace morvane::presentation {
namespace {

frame::CoinsData& Coins() { return frame::GameSettings::Instance().LocaleData.CoinsData; }

class PayingButton : public test::FreshStores {
 protected:
  PayingButton() {
    Coins().ReplaceValue(100, true);
    view.ReInit(analytics::ResourceType::Ignore, 60, [this] { ++bought; });
    RunFor(2.f / 60);
  }

  ui::Button& button = ui::Box(world::Root()).Button({.name = "Skip", .text = ui::Literal(60)});
  // Declared after button, since members are built in order and the view takes a reference to it.
  CoinsButtonView& view = button.GetNode().Add<CoinsButtonView>(button);
  int bought = 0;
};

TEST_F(PayingButton, APaidClickRunsTheActionAndSpendsThePriceOnce) {
  view.OnClick();
  EXPECT_EQ(bought, 1);
  EXPECT_EQ(Coins().Amount(), 40);
  // The rest does not pay for a second one, and the button says so.
  view.OnClick();
  // The first click left 100 - 60 = 40, which is less than the price.
  EXPECT_EQ(bought, 1);
  EXPECT_EQ(Coins().Amount(), 40);
  EXPECT_TRUE(view.NotEnoughCoins());
}

TEST_F(PayingButton, ABlockedButtonIgnoresClicksThatItCouldPayFor) {
  view.SetBlock(true);
  view.OnClick();
  EXPECT_EQ(bought, 0);
  view.SetBlock(false);
  view.OnClick();
  EXPECT_EQ(bought, 1);
}

TEST_F(PayingButton, AFreeOneRunsTheActionAndSpendsNothing) {
  view.ReInit(analytics::ResourceType::Ignore, 0, [this] { ++bought; });
  view.OnClick();
  EXPECT_EQ(bought, 1);
  EXPECT_EQ(Coins().Amount(), 100);
}

TEST_F(PayingButton, ThePriceStandsUnderTheCoin) {
  view.ReInitCost(250);
  EXPECT_EQ(button.label->Text(), std::string(CoinsButtonView::CoinIconTmp) + "\n250");
}

}  // namespace
}  // namespace morvane::presentation
