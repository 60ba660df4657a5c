/*
 * Runs the piggy bank's window and its store item against a live logic mechanic, the dialog host
 * and the shared timer controller. The fixture starts the mechanic on a two-step document, and the
 * tests then add coins, open and close dialogs, run frames and move the clock. Two tests play a
 * countdown of their own under the key "expire_timer", so a dialog that stopped timers by key
 * alone, whoever owns them, would freeze their tick count.
 */
#include <gmock/gmock.h>

#include "dialogs/host/dialog_controller.h"
#include "economy/piggy_bank/piggy_bank_dialog.h"
#include "economy/piggy_bank/piggy_bank_logic_mechanic.h"
#include "economy/piggy_bank/piggy_bank_store_item.h"
#include "economy/store/store_dialog.h"
#include "engine/scene/world.h"
#include "engine/text/label.h"
#include "engine/util/clock.h"
#include "frame/registry/manager_singletons.h"
#include "frame/startup/async_steps.h"
#include "frame/timers/timer_controller.h"
#include "remote/config/remote_configs_manager.h"
#include "support/fresh_stores.h"

namespace morvane::economy {
namespace {

constexpr std::string_view kOneStep = R"({"piggy_bank_settings":{"piggy_bank_expire_timer_min":60,
    "piggy_bank_progress":[{"piggy_bank_progress_type":"Gold","piggy_bank_max_coins":200,"piggy_bank_open_coins":80,
    "product":{"android":{"type":"rewarded"}}},{"piggy_bank_progress_type":"Gold","piggy_bank_max_coins":300}]}})";

class PiggyBankWindow : public test::FreshStores {
 protected:
  PiggyBankWindow() {
    AddWindowHost();
    kPiggyBankSettings.Shell().SetTestValue(kOneStep);
    frame::Services().Register(piggy);
    // The start-up is spawned, so the frames run next let it choose a step before a test body
    // dereferences the current one.
    Spawn(piggy, piggy.AwakeCall(breaker));
    RunFor(0.1f);
  }
  ~PiggyBankWindow() override { kPiggyBankSettings.Shell().RemoveTestValue(); }

  // A missing node, a node without a label and an empty label all give "", so a check for
  // non-empty text covers the three at once.
  std::string Text(std::string_view name) const {
    const Node* node = dialogs::Host().GetNode().Find(name);
    return node && node->Get<Label>() ? node->Get<Label>()->Text() : "";
  }

  frame::BreakerHelper breaker{1000};
  // Members are initialised before the constructor's body, so the mechanic is already in the scene
  // when the document is set and its start-up spawned.
  PiggyBankLogicMechanic& piggy = world::Root().AddChild<PiggyBankLogicMechanic>("PiggyBank");
};

TEST_F(PiggyBankWindow, ItsLayoutFollowsHowFullThePiggyBankIs) {
  const PiggyBankProgressElement& step = *piggy.PiggyBankProgressElement();
  const struct {
    int coins;
    std::string body;
  } cases[] = {{0, "piggy_bank_body_filling"},
               {79, "piggy_bank_body_filling"},
               {80, "piggy_bank_body_ready_video"},
               {200, "piggy_bank_body_full_next"}};
  for (const auto& [coins, body] : cases) {
    // AddCoins takes a difference, so the cases add 0, 79, 1 and 120 in turn. They are listed in
    // rising order, which keeps the difference from going negative.
    piggy.AddCoins(coins - piggy.Coins());
    EXPECT_EQ(PiggyBankDialog::GetPiggyBankDialogSetting(piggy, step, false).bodyTextSetting.key, body) << coins;
  }
  // The bank is still full from the last case, so the flag is seen to outweigh the coin count.
  EXPECT_EQ(PiggyBankDialog::GetPiggyBankDialogSetting(piggy, step, true).bodyTextSetting.key,
            "piggy_bank_body_expand");
}

TEST_F(PiggyBankWindow, ClosingItLeavesTheStoresCountdownOfTheSameKeyRunning) {
  piggy.AddCoins(200);
  ASSERT_TRUE(piggy.PiggyBankActivityTimer());
  // The store's piggy item counts down under the key that the window uses.
  Object store;
  int ticks = 0;
  frame::TimerController::Instance().PlayTimer(store, "expire_timer", piggy.RefreshTimePiggyBankDateTime(),
                                               [&ticks](int64_t) { ++ticks; });
  bool closed = false;
  ShowPiggyBankDialog([&closed] { closed = true; });
  RunFor(1);
  EXPECT_FALSE(Text("Time").empty()) << "The window shows the time left.";
  dialogs::Host().Close();
  RunFor(1);
  ASSERT_TRUE(closed);
  // Counting starts a full second after the close, so ticks from before or during the closing
  // cannot make the check pass.
  const int before = ticks;
  RunFor(1);
  EXPECT_GT(ticks, before) << "The window took the store's countdown with it.";
}

// The store with the piggy bank's item, over a window that counts down to the same expiry.
TEST_F(PiggyBankWindow, TheStoreCountsDownWithTheOtherViewsAndHoldsTheExpiryWhileOpen) {
  RegisterPiggyBankStoreItem();
  kStoreSettings.Shell().SetTestValue(R"({"shop_sections":[{"section_id":"ConstantSection",
      "section_items":[{"item_type":"PiggyBank","item_id":"shop_piggy_bank",
      "item_view":{"title":[{"language":"En","value":"Piggy bank"}]}}]}]})");
  piggy.AddCoins(200);
  ASSERT_TRUE(piggy.PiggyBankActivityTimer());
  Object window;
  int ticks = 0;
  frame::TimerController::Instance().PlayTimer(window, "expire_timer", piggy.RefreshTimePiggyBankDateTime(),
                                               [&ticks](int64_t) { ++ticks; });
  ShowStoreDialog();
  RunFor(1);
  EXPECT_FALSE(Text("Expires").empty()) << "The item shows the time left.";
  dialogs::Host().Close();
  RunFor(1);
  const int before = ticks;
  RunFor(1);
  EXPECT_GT(ticks, before) << "The store took the other views' countdown with it.";

  ShowStoreDialog();
  RunFor(1);
  // One minute past the 60 of the document, so the expiry falls while the store is open.
  Clock::Advance(TimeSpan::FromMinutes(61));
  RunFor(1);
  EXPECT_EQ(piggy.Coins(), 200) << "What the store offers stays while it is open.";
  dialogs::Host().Close();
  RunFor(1);
  EXPECT_EQ(piggy.Coins(), 0) << "Then the piggy bank starts afresh.";
  kStoreSettings.Shell().RemoveTestValue();
}

}  // namespace
}  // namespace morvane::economy
