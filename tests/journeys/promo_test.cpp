/*
 * Plays up to the promotional offer and checks what buying it credits, what refusing it leaves
 * stored, and whether its parts stay apart on three screen sizes. The fixture sets the remote
 * values before a level is solved, and MeetTheOffer then brings the player to a window whose buy
 * button answers. The shape test takes its screen size as a parameter, so it builds its own Player
 * and repeats that set-up.
 */
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "support/player.h"

namespace morvane::test {
namespace {

constexpr std::string_view kBuy = "PromotionalDialog/Panel/Frame/Paper/Primary";

// A sale from the second level on, offered at every level start.
class PromoJourney : public testing::Test {
 protected:
  void SetUp() override {
    player.SetRemote("MvFirstPromoLvl", 1);
    player.SetRemote("MvNextLevelPromoDialogLvl", Json::Parse(R"({"country": "*", "town": "*", "level": "*"})"));
    // A start level of 1000 lies far beyond the few levels played here, which keeps the daily
    // bonus out of these runs.
    player.SetRemote("MvDailyBonusSettings", Json::Parse(R"({"daily_bonus_start_level": 1000})"));
  }

  // Callers compare two readings, so coins earned on the way to the offer do not matter.
  int Coins() { return player.Pref("_hint").Int(100); }

  void MeetTheOffer() {
    player.SolveLevel();
    player.PlayOnwardUntil("the offer", [&] { return player.HasWindow("PromotionalDialog"); });
    // The window can be present before its button takes taps, hence the second wait.
    player.WaitUntil("the buy button answers", [&] { return player.CanTap(kBuy); });
  }

  Player player;
};

TEST_F(PromoJourney, TheStarterPackCountsDownAndCreditsOnceWhenTaken) {
  MeetTheOffer();
  // This must directly follow MeetTheOffer: a wait in between could let the refuse button appear.
  EXPECT_FALSE(player.CanTap("NotThanks")) << "Refusing comes after a moment.";
  EXPECT_EQ(player.Reports("open_dialog_starter_pack").size(), 1u);
  const std::string first = player.Text("PromotionalDialog/Panel/Frame/Paper/Timer/Time");
  player.Wait(1.5f);
  EXPECT_TRUE(player.CanTap("NotThanks"));
  EXPECT_NE(player.Text("PromotionalDialog/Panel/Frame/Paper/Timer/Time"), first) << "The offer counts down.";

  const int coins = Coins();
  const std::optional<SeenNode> buy = player.Find(kBuy);
  ASSERT_TRUE(buy);
  // Both taps use the position found once, so the second needs no lookup of a button that may
  // already be closing. Crediting each tap would give 2000 coins instead of 1000.
  player.TapAt(buy->CenterX(), buy->CenterY());
  player.TapAt(buy->CenterX(), buy->CenterY());
  player.WaitUntil("the offer closes", [&] { return !player.HasWindow("PromotionalDialog"); });
  EXPECT_EQ(Coins() - coins, 1000) << "Two taps, one box.";
  EXPECT_EQ(player.Pref("_promoActivity").Int(), 0) << "A purchase ends the sale.";
}

TEST_F(PromoJourney, ARefusedSaleWaitsForItsCoolDownAndTheNextOneStepsDown) {
  // A player who bought silence before, whose sales have reached the fourth step.
  player.State();
  player.Restart();
  player.SetPref("_ads", false);
  // Steps count from zero, so 3 is the fourth. With one unbought sale already counted, the coming
  // one is the second in a row, and the step drops from 3 to 2 by the time the offer is open.
  player.SetPref("_shareCurrentStep", 3);
  player.SetPref("_countNotBuyAction", 1);
  MeetTheOffer();
  EXPECT_EQ(player.Reports("open_dialog_sale").size(), 1u);
  EXPECT_EQ(player.Pref("_shareCurrentStep").Int(), 2) << "The second sale in a row without a purchase is cheaper.";
  player.WaitUntil("the refuse button", [&] { return player.CanTap("NotThanks"); });
  player.Tap("NotThanks");
  player.WaitUntil("the offer closes", [&] { return !player.HasWindow("PromotionalDialog"); });
  player.Wait(1);
  EXPECT_EQ(player.Reports("promo_refuse_button_click").size(), 1u);
  EXPECT_EQ(player.Pref("_promoActivity").Int(), 1) << "A refused sale runs on.";
}

// From a tall phone to a tablet, the starter pack's picture, its figure, its note and its words stand one under
// another without touching.
struct PromoShape : testing::TestWithParam<const char*> {};

TEST_P(PromoShape, ThePictureTheFigureAndTheWordsKeepApart) {
  Player player{{.size = GetParam()}};
  player.SetRemote("MvFirstPromoLvl", 1);
  player.SetRemote("MvNextLevelPromoDialogLvl", Json::Parse(R"({"country": "*", "town": "*", "level": "*"})"));
  player.SetRemote("MvDailyBonusSettings", Json::Parse(R"({"daily_bonus_start_level": 1000})"));
  player.SolveLevel();
  player.PlayOnwardUntil("the offer", [&] { return player.HasWindow("PromotionalDialog"); });
  player.WaitUntil("the buy button answers", [&] { return player.CanTap(kBuy); });
  // Listed from top to bottom; the loop below compares each part only with the next, so the order
  // matters.
  const std::vector<std::string> stack = {"Paper/Goods/Coins", "Paper/Goods/FirstOffer/Coins",
                                          "Paper/Goods/FirstOffer/NoAds", "Paper/Body"};
  std::vector<SeenNode> parts;
  for (const std::string& name : stack) {
    const std::optional<SeenNode> part = player.Find(name);
    ASSERT_TRUE(part) << name;
    parts.push_back(*part);
  }
  for (size_t i = 0; i + 1 < parts.size(); ++i) {
    // Half a pixel of overlap is tolerated: a foot at 400.4 over a top at 400 passes, one at 401
    // fails.
    EXPECT_LE(parts[i].y + parts[i].height, parts[i + 1].y + 0.5f) << stack[i] << " runs into " << stack[i + 1];
  }
  player.ExpectNoClippedText();
}

INSTANTIATE_TEST_SUITE_P(EveryShape, PromoShape, testing::Values("540x1260", "640x1136", "768x1024"),
                         [](const testing::TestParamInfo<const char*>& info) {
                           // The copy into a string makes the comparisons below compare text, not
                           // pointers. Any size not named there becomes Tablet, so a further size
                           // needs its own name, as test names must be unique.
                           const std::string size = info.param;
                           return size == "540x1260" ? "TallPhone" : size == "640x1136" ? "Phone" : "Tablet";
                         });

}  // namespace
}  // namespace morvane::test
