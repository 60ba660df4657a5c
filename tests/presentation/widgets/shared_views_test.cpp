#include <gmock/gmock.h>

#include "engine/io/http.h"
#include "engine/scene/world.h"
#include "engine/text/label.h"
#include "frame/localization/localized.h"
#include "presentation/widgets/info_header.h"
#include "presentation/widgets/score_view.h"
#include "support/fresh_stores.h"

namespace morvane::presentation {
namespace {

TEST(ScoreLine, GroupsDigitsInThreesWithSingleBlanks) {
  const std::pair<int, const char*> cases[] = {{0, "0"},
                                               {5, "5"},
                                               {999, "999"},
                                               {1000, "1 000"},
                                               {12345, "12 345"},
                                               {1234567, "1 234 567"},
                                               {100000000, "100 000 000"}};
  for (const auto& [score, shown] : cases) EXPECT_EQ(ScoreView::ScoreToString(score), shown);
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
  header.ShowAnimation(1);
  RunFor(1.5f);
  EXPECT_TRUE(IsDown()) << "The first message's leaving must not take the second away.";
  world::SetPaused(true);
  world::SetPaused(false);
  RunFor(0.35f);
  EXPECT_FALSE(IsThere());
}

TEST_F(Banner, AMissedAdvertisementBlamesTheNetworkOnlyWhenItIsGone) {
  http::SetReachable(false);
  header.Show("hint_video");
  EXPECT_EQ(header.BodyText().Text(), frame::Localized::Instance().GetLanguageText("info_header_not_internet"));
  http::SetReachable(true);
  header.Show("hint_video");
  EXPECT_EQ(header.BodyText().Text(), frame::Localized::Instance().GetLanguageText("info_header_not_available_ads"));
  EXPECT_TRUE(IsThere());
}

}  // namespace
}  // namespace morvane::presentation
