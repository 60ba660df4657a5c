/*
 * Checks the piggy bank's rules without a running mechanic: a document is parsed into steps, a
 * step is chosen by what went before, and a step is written as text and read back. Small helpers
 * for the progress bar, the reports and the skins are checked as well. An unknown type name makes
 * a document throw, while saved text that cannot be read gives an empty result, which has to be
 * tested before use. Helper functions build the step texts, so a case spells out little more than
 * what it is about.
 */
#include <gmock/gmock.h>

#include "economy/boxes/item_products.h"
#include "economy/piggy_bank/piggy_bank_reports.h"
#include "economy/piggy_bank/piggy_bank_settings_data.h"
#include "economy/piggy_bank/piggy_bank_views.h"
#include "remote/config/shell_remote_config.h"
#include "support/fresh_stores.h"

namespace morvane::economy {
namespace {

// A step of the document, with what a case changes spliced in.
std::string Step(std::string_view type, int max, int open, std::string_view extra = "") {
  // The extra text lands behind the product's closing brace, so it must bring its own leading
  // comma; left empty, it adds nothing.
  return fmt::format(
      R"({{"piggy_bank_progress_type":"{}","piggy_bank_increment_gratuity":2,"piggy_bank_max_gratuity":20,
      "piggy_bank_start_coins":5,"piggy_bank_max_coins":{},"piggy_bank_open_coins":{},"piggy_bank_hide_gratuity_lvl":3,
      "product":{{"android":{{"type":"rewarded"}}}}{}}})",
      type, max, open, extra);
}

MvPiggyBankSettingsData Document(const std::vector<std::string>& steps, int firstLevel = 5) {
  MvPiggyBankSettingsData document;
  // An empty vector joins to nothing and leaves [], which is a valid list. A step that cannot be
  // read throws from here, through to the caller.
  document.Parse(Json::Parse(fmt::format(
      R"({{"piggy_bank_settings":{{"piggy_bank_show_first_lvl":{},"piggy_bank_expire_timer_min":60,
          "piggy_bank_first_lvl_coins":"Words","piggy_bank_progress":[{}]}}}})",
      firstLevel, fmt::join(steps, ","))));
  return document;
}

// The index is 0 whatever the text says about the step's place, so a test that needs another one
// sets it or calls the constructor itself.
PiggyBankProgressElement Parsed(const std::string& step) { return {0, Json::Parse(step)}; }

class PiggyBankRules : public test::FreshStores {};

TEST_F(PiggyBankRules, TheDocumentGivesTheLevelTheStepsAndTheirThresholds) {
  const MvPiggyBankSettingsData document = Document({Step("Basic", 300, 0), Step("Brilliant", 300, 400)});
  EXPECT_EQ(document.PiggyBankShowFirstLevel, 4) << "The document counts levels from 1.";
  EXPECT_EQ(document.PiggyBankExpireTimerMin, 60);
  EXPECT_EQ(document.PiggyBankFirstLvlCoins, "Words");
  ASSERT_EQ(document.Progression.size(), 2u);
  // The index comes from the position in the list, as the step's text carries none.
  EXPECT_EQ(document.Progression[1].Index, 1);
  EXPECT_EQ(document.Progression[1].PiggyType, PiggyType::Brilliant);

  // A threshold holds from 1 up to the capacity. With a capacity of 300, the values 0, -5 and 400
  // all fall back to 300, while 150 and 300 stand.
  const struct {
    int open;
    int expected;
  } thresholds[] = {{0, 300}, {-5, 300}, {400, 300}, {150, 150}, {300, 300}};
  for (const auto& [open, expected] : thresholds) {
    EXPECT_EQ(Parsed(Step("Gold", 300, open)).PiggyBankOpenCoins(), expected) << open;
  }
}

TEST_F(PiggyBankRules, OnlyTheExactTypeNamesAreRead) {
  // Wrong case, an unknown word, an empty name and a trailing space are all refused. A good step
  // comes first each time, so a single bad one is enough to turn down the whole document.
  for (const char* type : {"basic", "Diamond", "", "Gold "}) {
    EXPECT_THROW(Document({Step("Basic", 100, 50), Step(type, 100, 50)}), remote::ParseRemoteDataException) << type;
  }
  EXPECT_TRUE(Document({}).Progression.empty()) << "No steps is no piggy bank, not a broken document.";
}

TEST_F(PiggyBankRules, AnExpansionAndAStoreProductAreReadOnlyWhereTheyAre) {
  EXPECT_FALSE(Parsed(Step("Basic", 100, 50)).PiggyBankFreeExpand);
  // An empty object counts as no expansion, the same as a missing one.
  EXPECT_FALSE(Parsed(Step("Basic", 100, 50, R"(,"piggy_bank_free_expand":{})")).PiggyBankFreeExpand);
  const auto expand =
      Parsed(Step("Basic", 100, 50, R"(,"piggy_bank_free_expand":{"free_expand_finish_lvl":2,"free_expand_coins":40})"))
          .PiggyBankFreeExpand;
  ASSERT_TRUE(expand);
  // The text gives no free_expand_profit_percent, and the missing number reads as 0.
  EXPECT_EQ(*expand, (PiggyBankFreeExpand{2, 40, 0}));

  const PiggyBankProgressElement video = Parsed(Step("Basic", 100, 50));
  // A rewarded step has no store product, so callers must expect null here.
  EXPECT_EQ(video.Product.ItemProduct(), nullptr);
  // The two platforms differ on purpose in type, and ios comes first, so the values checked below
  // can only have come from the android entry.
  const std::string iap = R"({"piggy_bank_progress_type":"Silver","piggy_bank_max_coins":100,"product":{
      "ios":{"type":"rewarded"},"android":{"type":"IAP","id_payment":"piggy.rules.silver","price":"$2.99",
      "price_int":3,"profit_percent":170}}})";
  const PiggyBankProgressElement bought = Parsed(iap);
  ASSERT_NE(bought.Product.ItemProduct(), nullptr);
  EXPECT_EQ(bought.Product.ItemProduct()->Id, "piggy.rules.silver");
  EXPECT_EQ(bought.Product.ItemProduct()->Price, "$2.99");
  EXPECT_EQ(bought.Product.ProfitPercent(), 170);
}

TEST_F(PiggyBankRules, AnExpansionMovesAThresholdThatWasTheCapacity) {
  // A threshold equal to the capacity means "opens when full", so it grows along: 300 + 100 = 400.
  // One of 150 lies below the capacity and stays, even though the capacity still becomes 400.
  const struct {
    int open;
    int openAfter;
  } cases[] = {{300, 400}, {150, 150}};
  for (const auto& [open, openAfter] : cases) {
    PiggyBankProgressElement step = Parsed(Step("Basic", 300, open));
    step.IncreaseCapacity(100);
    EXPECT_EQ(step.PiggyBankMaxCoins(), 400) << open;
    EXPECT_EQ(step.PiggyBankOpenCoins(), openAfter) << open;
  }
}

TEST_F(PiggyBankRules, TheNextStepFollowsAnOpeningAndEarlierCoinsChooseByCapacity) {
  const MvPiggyBankSettingsData document =
      Document({Step("Basic", 100, 0), Step("Bronze", 200, 0), Step("Gold", 500, 0)});
  const MvPiggyBankSettingsData empty = Document({});
  const PiggyBankProgressElement& first = document.Progression[0];
  const PiggyBankProgressElement& last = document.Progression[2];
  PiggyBankProgressElement gone = Parsed(Step("Basic", 100, 0));
  // No step of the three has index 7, as when the document has shrunk since the step was saved.
  // The choice then goes by coins: 150 is too much for 100 and fits 200, so index 1 is expected.
  gone.Index = 7;
  // A used step leads to the one after it, the last one to itself, and an unused one is kept. With
  // no last step, the first capacity that holds the coins is taken: 200 just fits index 1, 250
  // needs the 500 of index 2, and 900, too much for them all, gets the last. A document without
  // steps gives null.
  const struct {
    const MvPiggyBankSettingsData* document;
    const PiggyBankProgressElement* lastStep;
    bool isUsed;
    int lastCoins;
    int expected;  // The index, or -1 for none.
  } cases[] = {
      {&document, &first, true, 0, 1},     {&document, &first, false, 0, 0},    {&document, &last, true, 0, 2},
      {&document, nullptr, false, 0, 0},   {&document, nullptr, false, 250, 2}, {&document, nullptr, false, 200, 1},
      {&document, nullptr, false, 900, 2}, {&document, &gone, true, 150, 1},    {&empty, &first, true, 0, -1},
      {&empty, nullptr, false, 50, -1},
  };
  for (const auto& [doc, lastStep, isUsed, lastCoins, expected] : cases) {
    const PiggyBankProgressElement* chosen = doc->GetCurrentPiggyBankProgressElement(lastStep, isUsed, lastCoins);
    EXPECT_EQ(chosen ? chosen->Index : -1, expected)
        << (lastStep ? lastStep->Index : -1) << " " << isUsed << " " << lastCoins;
  }
  EXPECT_TRUE(document.IsNextIndexAvailable(first));
  EXPECT_FALSE(document.IsNextIndexAvailable(last));
}

TEST_F(PiggyBankRules, ASavedStepReadsBackAsItWasAndKeepsItsFormat) {
  const std::string iap = R"({"piggy_bank_progress_type":"Gold","piggy_bank_increment_gratuity":3,
      "piggy_bank_max_gratuity":30,"piggy_bank_start_coins":40,"piggy_bank_max_coins":420,"piggy_bank_open_coins":140,
      "piggy_bank_hide_gratuity_lvl":3,"piggy_bank_free_expand":{"free_expand_finish_lvl":2,"free_expand_coins":90,
      "free_expand_profit_percent":180},"product":{"android":{"type":"IAP","id_payment":"piggy.rules.gold",
      "price":"$4.99","price_int":5,"profit_percent":190}}})";
  PiggyBankProgressElement step(3, Json::Parse(iap));
  // These changes set the step apart from its document: 420 + 90 = 510 coins, and 180 percent
  // instead of 190. The threshold of 140 was below the capacity and does not move.
  step.IncreaseCapacity(90);
  step.Product.ChangeProfitPercent(180);
  const std::string saved = step.ToString();
  // The whole text is compared, so a field that is renamed, moved or left out fails here even if
  // it would still read back.
  EXPECT_EQ(saved,
            R"({"piggy_bank_progress_type":"Gold","piggy_bank_increment_gratuity":3,"piggy_bank_max_gratuity":30,)"
            R"("piggy_bank_start_coins":40,"piggy_bank_max_coins":510,"piggy_bank_open_coins":140,)"
            R"("piggy_bank_hide_gratuity_lvl":3,"index":3,"piggy_bank_free_expand":{"free_expand_finish_lvl":2,)"
            R"("free_expand_coins":90,"free_expand_profit_percent":180},"product":{"android":{"type":"IAP",)"
            R"("id_payment":"piggy.rules.gold","price":"$4.99","price_int":5,"profit_percent":180}}})");

  const auto back = PiggyBankProgressElement::FromSaved(saved);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->ToString(), saved);
  EXPECT_EQ(back->Index, 3);
  EXPECT_EQ(back->PiggyBankMaxCoins(), 510);
  EXPECT_EQ(back->PiggyBankFreeExpand, step.PiggyBankFreeExpand);
  EXPECT_EQ(back->Product.Type(), "IAP");
  EXPECT_EQ(back->Product.ProfitPercent(), 180);

  // The parts a step may lack, a store product and an expansion, must still be lacking after the
  // round trip and not come back as empty ones.
  const auto video = PiggyBankProgressElement::FromSaved(Parsed(Step("Bronze", 200, 90)).ToString());
  ASSERT_TRUE(video);
  EXPECT_EQ(video->Product.ItemProduct(), nullptr);
  EXPECT_FALSE(video->PiggyBankFreeExpand);
}

TEST_F(PiggyBankRules, AQuoteOrABackslashInAPriceSurvivesTheSavedText) {
  // The backslashes are JSON escapes inside a raw string: the id holds two plain quotes, and the
  // price is 1\99 followed by a quoted euro sign. Both have to be escaped again on writing.
  const std::string step = R"({"piggy_bank_progress_type":"Basic","piggy_bank_max_coins":100,"product":{"android":{
      "type":"IAP","id_payment":"piggy.rules.\"quoted\"","price":"1\\99 \"€\"","price_int":2}}})";
  const auto back = PiggyBankProgressElement::FromSaved(Parsed(step).ToString());
  ASSERT_TRUE(back) << "Written unescaped, such a step could not be read at the next start.";
  ASSERT_NE(back->Product.ItemProduct(), nullptr);
  EXPECT_EQ(back->Product.ItemProduct()->Id, "piggy.rules.\"quoted\"");
  EXPECT_EQ(back->Product.ItemProduct()->Price, "1\\99 \"€\"");
}

TEST_F(PiggyBankRules, ASavedTextThatIsNoStepReadsAsNone) {
  const std::string good = Parsed(Step("Basic", 100, 50)).ToString();
  // An unclosed brace and a text cut in half are broken JSON. The array and the bare string are
  // valid but no object, and the last is an object whose type name is unknown.
  for (const std::string& text : {std::string("{"), good.substr(0, good.size() / 2), std::string("[1,2]"),
                                  std::string(R"("Basic")"), std::string(R"({"piggy_bank_progress_type":"Pink"})")}) {
    EXPECT_FALSE(PiggyBankProgressElement::FromSaved(text)) << text;
  }
}

TEST(PiggyBankProgress, FillsEvenlyBetweenTheFirstCoinAndTheCapacity) {
  // The three points are the fill with no coins, with the first coin and at the capacity. From 1
  // to 300 there are 299 equal parts, and 150 coins have covered 149 of them: 0.1 + 0.9 / 299 *
  // 149, or about 0.55. Counts below 0 and above the capacity are held at the ends.
  const ProgressPoints points{0.05f, 0.1f, 1.f};
  const struct {
    int coins;
    float fill;
  } cases[] = {{-3, 0.05f}, {0, 0.05f}, {1, 0.1f}, {150, 0.1f + 0.9f / 299 * 149}, {300, 1.f}, {450, 1.f}};
  for (const auto& [coins, fill] : cases) {
    EXPECT_FLOAT_EQ(PiggyBankProgressView::GetValue(coins, 300, points), fill) << coins;
  }
}

TEST(PiggyBankReports, TheTimeLeftIsSaidInItsLargestWholeUnit) {
  // What is left over is dropped, not rounded: 59 minutes 30 seconds gives "59m" and 3 hours 10
  // minutes gives "3h". Exactly 3600 seconds already counts as an hour.
  const std::pair<int64_t, std::string> cases[] = {
      {59 * 60 + 30, "59m"}, {40, "40 sec"}, {3 * 3600 + 10 * 60, "3h"}, {3600, "1h"}, {0, "0 sec"}};
  for (const auto& [seconds, text] : cases) EXPECT_EQ(OpenPiggyBankReportEvent::LeftTime(seconds), text);
}

TEST(PiggyBankLooks, BasicShowsAsPinkAndBrilliantAsCrystal) {
  using Skin = PiggyBankSkeletonView::SkinType;
  const std::pair<PiggyType, Skin> cases[] = {{PiggyType::Basic, Skin::Pink},
                                              {PiggyType::Bronze, Skin::Bronze},
                                              {PiggyType::Silver, Skin::Silver},
                                              {PiggyType::Gold, Skin::Gold},
                                              {PiggyType::Brilliant, Skin::Crystal}};
  for (const auto& [type, skin] : cases) EXPECT_EQ(PiggyBankSkeletonView::SkinOf(type), skin) << PiggyTypeName(type);
}

}  // namespace
}  // namespace morvane::economy
