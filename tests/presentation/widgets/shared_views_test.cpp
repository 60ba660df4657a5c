/*
 * Checks three things that several screens share: numbers and percentages written by language, the
 * players' figure under a level, and the banner that slides in with a message. The number tests
 * call plain functions with fixed cases. The banner tests run the clock and read the plate's
 * position and activity, so their waits are chosen to fall just before or after a change.
 */
#include <gmock/gmock.h>

#include "engine/io/http.h"
#include "engine/scene/world.h"
#include "engine/text/label.h"
#include "frame/localization/localized.h"
#include "frame/localization/number_format.h"
#include "frame/storage/prefs.h"
#include "presentation/widgets/info_header.h"
#include "presentation/widgets/score_view.h"
#include "support/fresh_stores.h"

namespace morvane::presentation {
namespace {

// Each language marks thousands and decimals its own way; the blanks are no-break spaces.
TEST(Numbers, AreWrittenAsEachLanguageWritesThem) {
  using frame::Language;
  struct Case {
    Language language;
    int64_t number;
    const char* grouped;
    double percent;
    const char* percentage;
  };
  // 999 and 1000 stand on both sides of the first separator, and -12345 shows that the sign does
  // not upset the grouping. Percentages keep two decimals, so 0.004 becomes 0.00. German, Russian,
  // French and Spanish put a no-break space before the sign, the other three do not.
  const Case cases[] = {
      {Language::En, 0, "0", 0, "0.00%"},
      {Language::En, 999, "999", 5.5, "5.50%"},
      {Language::En, 1000, "1,000", 77.85, "77.85%"},
      {Language::En, 1234567, "1,234,567", 100, "100.00%"},
      {Language::En, -12345, "-12,345", 0.004, "0.00%"},
      {Language::De, 100000000, "100.000.000", 77.85, "77,85\u00A0%"},
      {Language::Ru, 12345, "12\u00A0345", 77.85, "77,85\u00A0%"},
      {Language::Fr, 1000, "1\u00A0000", 3.14159, "3,14\u00A0%"},
      {Language::Es, 16500, "16.500", 77.85, "77,85\u00A0%"},
      {Language::Pt, 16500, "16.500", 77.85, "77,85%"},
      {Language::It, 16500, "16.500", 77.85, "77,85%"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(frame::GroupedNumber(c.number, c.language), c.grouped) << frame::ToString(c.language);
    EXPECT_EQ(frame::Percentage(c.percent, c.language), c.percentage) << frame::ToString(c.language);
  }
}

using ScoreLine = test::FreshStores;

// The players' figure under a level follows the language of play.
TEST_F(ScoreLine, WritesThePlayersAsTheLanguageOfPlayDoes) {
  EXPECT_EQ(ScoreView::ScoreToString(1234567), "1,234,567");
  // The language is looked up at each call, so the same number changes its blanks straight away.
  frame::Prefs::Instance().SetCurrentLanguage(frame::Language::Ru);
  EXPECT_EQ(ScoreView::ScoreToString(1234567), "1\u00A0234\u00A0567");
}

class Banner : public test::FreshStores {
 protected:
  // Whether the banner is down far enough to be read, and whether it is there at all.
  bool IsDown() const { return Plate().IsActive() && Plate().Position().y <= -14 + 0.5f; }
  bool IsThere() const { return Plate().IsActive(); }
  const morvane::Node& Plate() const { return *header.GetNode().Find("Banner"); }

  InfoHeader& header = world::Root().AddChild<InfoHeader>("InfoHeader", Placement::Filling());
};

TEST_F(Banner, StaysForItsReadingTimeAndNineTenthsMoreThenLeaves) {
  // Forty characters at a twentieth of a second each.
  header.ShowAnimation(40 * header.symbolInterval);
  RunFor(0.35f);
  EXPECT_TRUE(IsDown());
  RunFor(2.5f);
  EXPECT_TRUE(IsDown()) << "at 2.85 s";
  RunFor(0.3f);
  EXPECT_FALSE(IsDown()) << "at 3.15 s";
  RunFor(0.1f);
  EXPECT_FALSE(IsThere()) << "at 3.25 s";
}

TEST_F(Banner, ANewMessageTakesOverAndAReturnFromThePauseSendsItAway) {
  header.ShowAnimation(1);
  RunFor(1.5f);
  // The first message would leave at 1.9 s. This one starts at 1.5 s and stays until 3.4 s, so the
  // check at 3.0 s fails if the first one's leaving is still pending.
  header.ShowAnimation(1);
  RunFor(1.5f);
  EXPECT_TRUE(IsDown()) << "The first message's leaving must not take the second away.";
  world::SetPaused(true);
  world::SetPaused(false);
  // This ends at 3.35 s, before the second message's own time is up, so it is the return from the
  // pause that removes it.
  RunFor(0.35f);
  EXPECT_FALSE(IsThere());
}

TEST_F(Banner, AMissedAdvertisementBlamesTheNetworkOnlyWhenItIsGone) {
  http::SetReachable(false);
  header.Show("hint_video");
  EXPECT_EQ(header.BodyText().Text(), frame::Localized::Instance().GetLanguageText("info_header_not_internet"));
  http::SetReachable(true);
  // The first message is still up, so this also shows that a new text replaces one on display.
  header.Show("hint_video");
  EXPECT_EQ(header.BodyText().Text(), frame::Localized::Instance().GetLanguageText("info_header_not_available_ads"));
  EXPECT_TRUE(IsThere());
}

}  // namespace
}  // namespace morvane::presentation
