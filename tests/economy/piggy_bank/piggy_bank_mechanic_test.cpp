/*
 * Takes the piggy bank's mechanic through its life: coins come in up to a capacity, a full bank
 * counts down, and it is then either opened, which moves it on, or runs out and starts again. The
 * mechanic shares its state with the stored values, the wallet, the settings document and the
 * clock, and the tests set or read these from outside. Stored values have to be prepared before
 * Start, because the start-up is what reads them.
 */
#include <gmock/gmock.h>

#include "economy/piggy_bank/piggy_bank_logic_mechanic.h"
#include "economy/piggy_bank/piggy_bank_stored.h"
#include "engine/scene/world.h"
#include "engine/util/clock.h"
#include "frame/registry/manager_singletons.h"
#include "frame/startup/async_steps.h"
#include "frame/storage/game_settings.h"
#include "remote/config/remote_configs_manager.h"
#include "support/fresh_stores.h"

namespace morvane::economy {
namespace {

// Two steps: a video one of 300 that opens at 100 and may grow by 100 two levels after it is full, and a bought one.
constexpr std::string_view kTwoSteps = R"({"piggy_bank_settings":{"piggy_bank_show_first_lvl":3,
    "piggy_bank_expire_timer_min":60,"piggy_bank_first_lvl_coins":"10","piggy_bank_progress":[
    {"piggy_bank_progress_type":"Basic","piggy_bank_increment_gratuity":2,"piggy_bank_max_gratuity":20,
     "piggy_bank_start_coins":0,"piggy_bank_max_coins":300,"piggy_bank_open_coins":100,"piggy_bank_hide_gratuity_lvl":3,
     "piggy_bank_free_expand":{"free_expand_finish_lvl":2,"free_expand_coins":100,"free_expand_profit_percent":50},
     "product":{"android":{"type":"rewarded"}}},
    {"piggy_bank_progress_type":"Silver","piggy_bank_increment_gratuity":3,"piggy_bank_max_gratuity":30,
     "piggy_bank_start_coins":25,"piggy_bank_max_coins":120,"piggy_bank_open_coins":60,"piggy_bank_hide_gratuity_lvl":0,
     "product":{"android":{"type":"IAP","id_payment":"piggy.test.silver","price":"$2.99","price_int":3}}}]}})";
// Still a readable document with an expiry time, but one that leaves the mechanic no step to
// choose.
constexpr std::string_view kNoSteps = R"({"piggy_bank_settings":{"piggy_bank_expire_timer_min":60,
    "piggy_bank_progress":[]}})";

class PiggyBankMechanic : public test::FreshStores {
 protected:
  ~PiggyBankMechanic() override { kPiggyBankSettings.Shell().RemoveTestValue(); }

  static void SetDocument(std::string_view text) { kPiggyBankSettings.Shell().SetTestValue(text); }

  // Sets the document before the start-up that needs it, then runs a tenth of a second of frames
  // so that the step and the coins are in place when the caller gets the mechanic. The scene holds
  // the mechanic, so the reference is good until its node is destroyed.
  PiggyBankLogicMechanic& Start(std::string_view document = kTwoSteps) {
    SetDocument(document);
    auto& mechanic = world::Root().AddChild<PiggyBankLogicMechanic>("PiggyBank");
    frame::Services().Register(mechanic);
    Spawn(mechanic, mechanic.AwakeCall(breaker));
    RunFor(0.1f);
    return mechanic;
  }

  static PiggyBankStored& Stored() { return PiggyBankStored::Instance(); }
  static int Wallet() { return frame::GameSettings::Instance().LocaleData.CoinsData.Amount(); }
  // 300 is the capacity of the first step in kTwoSteps, so this fills that step and no other.
  static void Fill(PiggyBankLogicMechanic& piggy) { piggy.AddCoins(300 - piggy.Coins()); }

  frame::BreakerHelper breaker{1000};
};

TEST_F(PiggyBankMechanic, TipsFillItUpToItsCapacityAndAFullOneStartsItsCountdown) {
  PiggyBankLogicMechanic& piggy = Start();
  ASSERT_NE(piggy.PiggyBankProgressElement(), nullptr);
  EXPECT_EQ(piggy.Coins(), 0);
  EXPECT_FALSE(piggy.PiggyBankActivity()) << "Not before its level.";
  // The document's first level is 3 counted from 1, which is 2 counted from 0. Level 1 is
  // therefore one too early and level 2 switches the bank on.
  piggy.CheckActivatePiggyBank(1);
  EXPECT_FALSE(piggy.PiggyBankActivity());
  piggy.CheckActivatePiggyBank(2);
  EXPECT_TRUE(piggy.PiggyBankActivity());

  piggy.AddCoins(250);
  EXPECT_FALSE(piggy.PiggyBankActivityTimer());
  // 250 + 80 makes 330, which is cut to the capacity of 300; the 30 over are dropped. Reaching the
  // capacity, not the opening threshold of 100, is what starts the countdown.
  piggy.AddCoins(80);
  EXPECT_EQ(piggy.Coins(), 300);
  EXPECT_TRUE(piggy.PiggyBankActivityTimer());
  // An exact comparison works because no frames run and the clock is not advanced between the
  // filling and this line.
  EXPECT_EQ(piggy.RefreshTimePiggyBankDateTime(), Clock::Now() + TimeSpan::FromMinutes(60));
  EXPECT_EQ(Stored().PiggyBankMechanicActivationVia.Value(), 2) << "The expansion's levels start to count.";
  piggy.AddCoins(10);
  EXPECT_EQ(piggy.Coins(), 300);
}

TEST_F(PiggyBankMechanic, AFullOneThatRunsOutStartsAfreshUnlessItsCheckIsPaused) {
  PiggyBankLogicMechanic& piggy = Start();
  Fill(piggy);
  Clock::Advance(TimeSpan::FromMinutes(59));
  RunFor(0.2f);
  EXPECT_EQ(piggy.Coins(), 300);

  piggy.SetBlockCheckState(true);
  // 59 + 2 makes 61 minutes, past the expiry of 60, yet the blocked check leaves the coins where
  // they are.
  Clock::Advance(TimeSpan::FromMinutes(2));
  RunFor(0.2f);
  EXPECT_EQ(piggy.Coins(), 300) << "The level-complete window or the store shows it.";
  // Lifting the block makes up for the missed check at once: no frame runs before the coins are
  // expected to be gone.
  piggy.SetBlockCheckState(false);
  EXPECT_EQ(piggy.Coins(), 0) << "Its coins are lost.";
  EXPECT_FALSE(piggy.PiggyBankActivityTimer());
  EXPECT_EQ(piggy.PiggyBankProgressElement()->Index, 0) << "The same step again.";
  EXPECT_EQ(Stored().PiggyBankMechanicActivationVia.Value(), PiggyBankLogicMechanic::kExpansionNormal);
}

TEST_F(PiggyBankMechanic, WithoutStepsARunOutCountdownStopsInsteadOfRenewingAtEveryFrame) {
  PiggyBankLogicMechanic& piggy = Start();
  Fill(piggy);
  // The steps vanish while the full bank is already counting down, so the expiry finds nothing to
  // renew it with.
  SetDocument(kNoSteps);
  int renewals = 0;
  piggy.ReGeneratePiggyBankProgressElementEvent.Subscribe(piggy, [&renewals] { ++renewals; });
  Clock::Advance(TimeSpan::FromMinutes(61));
  RunFor(0.5f);
  EXPECT_FALSE(piggy.PiggyBankActivityTimer()) << "Left on, it asks for a renewal, and reports one, at every frame.";
  EXPECT_FALSE(piggy.IsExpired(Clock::Now()));
  EXPECT_FALSE(piggy.PiggyBankActivity());
  EXPECT_EQ(renewals, 0);
}

TEST_F(PiggyBankMechanic, OpeningPaysOnceAndMovesOnToTheNextStep) {
  PiggyBankLogicMechanic& piggy = Start();
  // 140 lies between the threshold of 100 and the capacity of 300, so the payment is seen to be
  // the balance and not the capacity. The next step then begins with its own 25 start coins, not
  // with 0 or with what was left.
  piggy.AddCoins(140);
  const int before = Wallet();
  piggy.OpenPiggyBank({}, OpenPiggyBankReportType::Rewarded, OpenPiggyBankPlacement::FinalDialog, "");
  EXPECT_EQ(Wallet(), before + 140);
  ASSERT_NE(piggy.PiggyBankProgressElement(), nullptr);
  EXPECT_EQ(piggy.PiggyBankProgressElement()->PiggyType, PiggyType::Silver);
  EXPECT_EQ(piggy.Coins(), 25);

  // A bought one was paid by its box.
  piggy.AddCoins(40);
  // The balance is 25 + 40 = 65, past this step's threshold of 60. The report type decides about
  // the wallet: Rewarded added the coins above, while IapSuccess must not add them a second time.
  piggy.OpenPiggyBank({}, OpenPiggyBankReportType::IapSuccess, OpenPiggyBankPlacement::Shop, "piggy.test.silver");
  EXPECT_EQ(Wallet(), before + 140);
  EXPECT_EQ(piggy.PiggyBankProgressElement()->PiggyType, PiggyType::Silver) << "The last step follows itself.";
  EXPECT_EQ(piggy.Coins(), 25);
}

TEST_F(PiggyBankMechanic, CoinsOfAnEarlierVersionMoveIntoAStepThatHoldsThem) {
  // Set before Start, as the move happens at start-up. 120 does not fit the first capacity of 100
  // but does fit 200, so the second step is taken. Its countdown runs although 120 is short of
  // full.
  Stored().LastPiggyBankCoins.SetValue(120);
  PiggyBankLogicMechanic& piggy = Start(R"({"piggy_bank_settings":{"piggy_bank_expire_timer_min":60,
      "piggy_bank_progress":[{"piggy_bank_progress_type":"Basic","piggy_bank_max_coins":100},
      {"piggy_bank_progress_type":"Gold","piggy_bank_max_coins":200}]}})");
  ASSERT_NE(piggy.PiggyBankProgressElement(), nullptr);
  EXPECT_EQ(piggy.PiggyBankProgressElement()->PiggyType, PiggyType::Gold);
  EXPECT_EQ(piggy.Coins(), 120);
  EXPECT_TRUE(piggy.PiggyBankActivity());
  EXPECT_TRUE(piggy.PiggyBankActivityTimer());
  EXPECT_FALSE(Stored().PiggyBankFinalTutorial.Value());
  EXPECT_EQ(Stored().LastPiggyBankCoins.Value(), 0) << "Once.";
}

TEST_F(PiggyBankMechanic, ASavedStepThatCannotBeReadIsStartedAfreshAtStartUp) {
  // The stray quote inside the price breaks the JSON, although the type before it is a good one.
  // The 77 coins belong to the unreadable step and go with it.
  Stored().PiggyBankProgressElement.SetValue(
      R"({"piggy_bank_progress_type":"Basic","product":{"android":{"price":"1"2"})");
  Stored().CurrentPiggyBankCoins.SetValue(77);
  PiggyBankLogicMechanic& piggy = Start();
  ASSERT_NE(piggy.PiggyBankProgressElement(), nullptr);
  EXPECT_EQ(piggy.PiggyBankProgressElement()->Index, 0);
  EXPECT_EQ(piggy.Coins(), 0);
  // The start-up has replaced the broken text with one that reads back, so the next start does not
  // meet the same failure.
  EXPECT_TRUE(PiggyBankProgressElement::FromSaved(Stored().PiggyBankProgressElement.Value()));
}

// A damaged saved piggy bank neither pays nor shows more than a document could give it.
TEST_F(PiggyBankMechanic, ASavedStepAndCountAreReadWithinTheDocumentsBounds) {
  // The first capacity is one past the largest int and leaves a bank of 0 coins. With a capacity
  // of 120, a negative count is raised to 0, a huge one is cut to 120, and 90 stays as it is.
  const struct {
    std::string_view capacity;
    int coins;
    int read;
  } cases[] = {{"2147483648", 2147483547, 0}, {"120", -2147483648, 0}, {"120", 2147483547, 120}, {"120", 90, 90}};
  for (const auto& saved : cases) {
    SCOPED_TRACE(fmt::format("capacity {}, coins {}", saved.capacity, saved.coins));
    // Doubled braces come out of fmt as single ones; the capacity is the one value put in.
    Stored().PiggyBankProgressElement.SetValue(fmt::format(
        R"({{"piggy_bank_progress_type":"Silver","piggy_bank_max_coins":{},"index":1,"product":{{"android":{{}}}}}})",
        saved.capacity));
    Stored().CurrentPiggyBankCoins.SetValue(saved.coins);
    PiggyBankLogicMechanic& piggy = Start();
    EXPECT_EQ(piggy.Coins(), saved.read);
    const int before = Wallet();
    piggy.OpenPiggyBank({}, OpenPiggyBankReportType::Rewarded, OpenPiggyBankPlacement::FinalDialog, "");
    EXPECT_EQ(Wallet(), before + saved.read);
    // The next round adds a mechanic of its own over the same stored values, so this one has to be
    // gone first.
    piggy.GetNode().Destroy();
    RunFor(0.1f);
  }
}

TEST_F(PiggyBankMechanic, FramesBeforeItsStartUpLeaveTheSavedPiggyBankAlone) {
  SetDocument(kTwoSteps);
  // Written by ToString, so the text has the very form that the start-up reads, with index 1 for
  // the second step.
  Stored().PiggyBankProgressElement.SetValue(
      PiggyBankProgressElement(1, Json::Parse(R"({"piggy_bank_progress_type":"Silver","piggy_bank_max_coins":120})"))
          .ToString());
  Stored().CurrentPiggyBankCoins.SetValue(90);
  auto& piggy = world::Root().AddChild<PiggyBankLogicMechanic>("PiggyBank");
  frame::Services().Register(piggy);
  // The scene runs frames while the start-up steps before this one are awaited.
  RunFor(0.2f);
  // Had a frame above taken the bank not yet loaded for an empty one and saved it, the 90 coins
  // would be lost before this start-up could read them.
  Spawn(piggy, piggy.AwakeCall(breaker));
  RunFor(0.1f);
  ASSERT_NE(piggy.PiggyBankProgressElement(), nullptr);
  EXPECT_EQ(piggy.PiggyBankProgressElement()->PiggyType, PiggyType::Silver);
  EXPECT_EQ(piggy.Coins(), 90);
}

TEST_F(PiggyBankMechanic, TheExpansionComesTwoFinishedLevelsAfterItIsFull) {
  PiggyBankLogicMechanic& piggy = Start();
  Fill(piggy);
  piggy.CloseLevel(0, false);
  EXPECT_EQ(Stored().PiggyBankMechanicActivationVia.Value(), 2) << "A level left unfinished does not count.";
  // The count goes from 2 to 1 here and reaches kExpansionOnBoard with the next finished level.
  // The third one must not count on past that value.
  piggy.CloseLevel(0, true);
  piggy.CloseLevel(0, true);
  EXPECT_EQ(Stored().PiggyBankMechanicActivationVia.Value(), PiggyBankLogicMechanic::kExpansionOnBoard);
  piggy.CloseLevel(0, true);
  EXPECT_EQ(Stored().PiggyBankMechanicActivationVia.Value(), PiggyBankLogicMechanic::kExpansionOnBoard)
      << "The letter waits on every board until it is opened.";
}

TEST_F(PiggyBankMechanic, AFullOneShowsTheTipBounceOffItsFirstWindowsOnly) {
  PiggyBankLogicMechanic& piggy = Start();
  Fill(piggy);
  std::vector<bool> ignored;
  for (int window = 0; window < 5; ++window) {
    // Called once for each window, before the question is asked. With piggy_bank_hide_gratuity_lvl
    // at 3, windows one to three answer false, and the fourth and fifth answer true.
    piggy.ReInitIgnoreReboundPiggyBankHideGratuityLvl();
    ignored.push_back(piggy.IsIgnoreReboundPiggyBankHideGratuityLvl());
  }
  EXPECT_THAT(ignored, testing::ElementsAre(false, false, false, true, true));
}

}  // namespace
}  // namespace morvane::economy
