/*
 * Parses remote documents about country decoration and visitors, and checks which values are taken
 * and which make the parser throw ParseRemoteDataException. One value out of bounds loses the
 * whole document, while an unusable picture name only leaves that name empty. The visitor tests
 * also feed stored session lengths into the document's formulas and draw visitors by weight.
 */
#include <gmock/gmock.h>

#include <map>

#include "engagement/country_pictures/country_decoration_data.h"
#include "engagement/visitors/retention_documents.h"
#include "engagement/visitors/visitor_rules.h"
#include "engine/util/random.h"
#include "frame/startup/session_manager.h"
#include "frame/storage/prefs.h"
#include "remote/config/shell_remote_config.h"

namespace morvane::engagement {
namespace {

// The text must be well-formed JSON: other text fails at value(), before the document's own Parse
// is tried, and so tells nothing about its rules.
template <class T>
T Parsed(std::string_view text) {
  T document;
  document.Parse(Json::TryParse(text).value());
  return document;
}

TEST(CountryDecoration, ARefusedColourRefusesTheDocument) {
  EXPECT_THROW(
      Parsed<CountryDecorationData>(R"({"countries_params":{"usa":{"welcome_screen":{"bottom_color":"#12345"}}}})"),
      remote::ParseRemoteDataException);
}

// Intervals and places beyond what a board and a screen can hold refuse the document; the bounds leave room for the
// game's own values.
TEST(CountryDecoration, AnIntervalOrAPlaceBeyondItsBoundsRefusesTheDocument) {
  // The intervals are the two ends of an int; the places lie beyond its range, one on each axis.
  for (const std::string_view text : {
           R"({"countries_params":{"usa":{"decoration_word_interval":-2147483648}}})",
           R"({"countries_params":{"usa":{"decoration_word_interval":2147483647}}})",
           R"({"countries_params":{"usa":{"decoration_elements":[{"name":"a.png","position":{"x":1e20,"y":0}}]}}})",
           R"({"countries_params":{"usa":{"decoration_elements":[{"name":"a.png","position":{"x":0,"y":-1e20}}]}}})",
       }) {
    EXPECT_THROW(Parsed<CountryDecorationData>(text), remote::ParseRemoteDataException) << text;
  }
  const auto decoration = Parsed<CountryDecorationData>(
      R"({"countries_params":{"usa":{"decoration_word_interval":1000,
          "decoration_elements":[{"name":"a.png","position":{"x":-2000,"y":2000}}]}}})");
  const CountrySetting& usa = decoration.CountrySettings().at(CountryDecorationData::CountryType::Usa);
  EXPECT_EQ(usa.DecorationWordInterval, 1000);
  EXPECT_EQ(usa.ElementSettings.at(0).Position, glm::vec2(-2000, 2000));
}

TEST(CountryDecoration, APictureNameCannotLeaveItsFolder) {
  const auto decoration = Parsed<CountryDecorationData>(R"({"base_url":"https://a.test","countries_params":{
      "italy":{"decoration_tablecloth":"red.png","welcome_screen":{"background_name":"/etc/x","bottom_color":"#f00"}},
      "usa":{"decoration_tablecloth":"../preferences.db","welcome_screen":{}}}})");
  const CountrySetting& italy = decoration.CountrySettings().at(CountryDecorationData::CountryType::Italy);
  const CountrySetting& usa = decoration.CountrySettings().at(CountryDecorationData::CountryType::Usa);
  EXPECT_EQ(italy.Tablecloth.Url, "https://a.test/red.png");
  EXPECT_EQ(italy.Tablecloth.NameFileWithoutExtension, "red");
  // The short form #f00 doubles each digit to FF0000. This valid colour keeps the welcome screen
  // although its picture name is emptied; the empty object for the usa gives no welcome screen at
  // all.
  EXPECT_EQ(italy.WelcomeScreenSetting->BottomColor, Color::Hex(0xFF0000));
  EXPECT_EQ(italy.WelcomeScreenSetting->NameFile, "");
  EXPECT_EQ(usa.Tablecloth.NameFile, "");
  EXPECT_FALSE(usa.WelcomeScreenSetting);
}

TEST(VisitorsDocument, ComeByThePlayersHabitsAndNoTrainComesToWhoHasOne) {
  frame::Storage::DeleteAll();
  // The lengths are stored before Init, so that the session manager starts with them. Their median
  // is 200, so "Median*1.5" makes 300; their mean of 300 would make 450.
  frame::Prefs::Instance().SetSessionsData("100;200;600");
  frame::SessionManager::Instance().Init();
  const auto visits = Parsed<MvIncreaseSessionMechListData>(R"({"mechanic_appear_time_sec":"Median*1.5",
      "session_increase_time_sec":"0*5","mechanics_list":[{"name":"train","probability":1},{"name":"ladybug","probability":1}]})");
  EXPECT_EQ(visits.MechanicAppearTimeSecValue(), 300);
  EXPECT_EQ(visits.SessionIncreaseTimeSecValue(), 0);

  for (const bool holdsTrains : {false, true}) {
    // The seed is fixed, so the counts repeat. With weights 1 and 1, a thousand draws give each
    // about 500. If the train's weight were taken out of the sum for a player who holds trains,
    // the ladybug would come all 1000 times.
    Random random(1);
    std::map<std::string, int> drawn;
    for (int i = 0; i < 1000; ++i) {
      const RetentionMechanic* visitor =
          visitor_rules::DrawVisitor(visits.RetentionMechanics().Entries(), holdsTrains, random);
      ++drawn[visitor ? visitor->Name : "nobody"];
    }
    // The train keeps its share while it cannot come, and in that share nobody does.
    EXPECT_NEAR(drawn["ladybug"], 500, 50) << holdsTrains;
    EXPECT_NEAR(drawn[holdsTrains ? "nobody" : "train"], 500, 50) << holdsTrains;
  }
}

// A golden butterfly that would come back after ever longer waits, beyond any count of seconds, refuses the
// document.
TEST(VisitorsDocument, ARepeatMultiplierBeyondItsBoundsRefusesTheDocument) {
  for (const std::string_view multiplier : {"1e30", "1e12", "101", "-1"}) {
    const std::string text = fmt::format(
        R"({{"mechanics_list":[{{"name":"golden_butterfly","mechanic_repeat_timer_multiplier":{}}}]}})", multiplier);
    EXPECT_THROW(Parsed<MvIncreaseSessionMechListData>(text), remote::ParseRemoteDataException) << multiplier;
  }
  // 100 is accepted and 101 refused above, so this checks the largest whole multiplier that a
  // document may give.
  const auto visits = Parsed<MvIncreaseSessionMechListData>(
      R"({"mechanics_list":[{"name":"golden_butterfly","mechanic_repeat_timer_multiplier":100}]})");
  EXPECT_EQ(visits.RetentionMechanics().GetGoldenButterflyMechanic()->MechanicRepeatTimerMultiplier, 100);
}

}  // namespace
}  // namespace morvane::engagement
