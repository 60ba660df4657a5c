/*
 * Follows trains as a good through the player's stock, the unlimited timer, boxes, gifts, the
 * cloud save and links. Pieces and unlimited time are kept apart, and a box or a link can credit
 * either. Boxes and gifts give a train no worth until RegisterTrains has run, so the tests that
 * expect one call it first.
 */
#include "engagement/trains/trains_feature.h"

#include <gmock/gmock.h>

#include "economy/boxes/apply_values_helper.h"
#include "economy/gifts/gift.h"
#include "engagement/trains/easy_start_mechanic_data.h"
#include "engagement/trains/train_settings_data.h"
#include "engine/io/files.h"
#include "engine/io/json.h"
#include "engine/util/clock.h"
#include "engine/util/crypto.h"
#include "engine/util/strings.h"
#include "frame/storage/data_encrypt.h"
#include "frame/storage/game_settings.h"
#include "frame/storage/prefs.h"
#include "frame/storage/storage.h"
#include "platform/services.h"
#include "remote/cloud/game_state.h"
#include "remote/config/remote_configs_manager.h"
#include "remote/links/dynamic_link_manager.h"
#include "support/fresh_stores.h"

namespace morvane::engagement {
namespace {

using economy::BoxValueType;
using testing::HasSubstr;

constexpr std::string_view kPassword = "k3Kh2cU7tra1danF7gx1";
constexpr std::string_view kSalt = "00112233aabbccff";

class TrainsAsAGood : public test::FreshStores {
 protected:
  // The later totals count from this 0: three after a box of three, two after the link.
  TrainsAsAGood() { Trains().SetAmount(0); }

  static AvailableTrainsData& Trains() { return AvailableTrains(); }
  static economy::BoxProduct Box(int amount, bool isTime = false) {
    return {.Values = {{.Type = BoxValueType::Train, .Amount = amount, .IsTime = isTime}}};
  }
};

TEST_F(TrainsAsAGood, UnlimitedTrainsAddUpAndRunOut) {
  AvailableTrainsData& trains = Trains();
  // A finish time already past must not eat into new time: 120 + 60 seconds count from now and
  // give 3 minutes.
  trains.SetFinishTimerDateTime(Clock::Now().AddHours(-5));
  trains.AddTime(120);
  trains.AddTime(60);
  EXPECT_EQ(trains.GetAvailableMinutesAtMoment(), 3);
  // The timer holds 180 seconds, so it is still active at 179.5 and has run out at 181.5.
  Clock::Advance(TimeSpan::FromSeconds(179));
  RunFor(0.5f);
  EXPECT_TRUE(trains.IsActiveInfinity());
  RunFor(2);
  EXPECT_FALSE(trains.IsActiveInfinity());
}

TEST_F(TrainsAsAGood, WithoutTheFeatureATrainIsWorthNothingAndNeverCreditedNorGiven) {
  economy::BoxProduct box = Box(3);
  EXPECT_EQ(box.ValuesToCoins(), 0);
  economy::ApplyValuesHelper::ApplyBoxProduct(box, false, false);
  EXPECT_EQ(Trains().Amount(), 0);
  // A gift also depends on the current level, as the next test shows, so the level is raised
  // before asking.
  frame::Prefs::Instance().SetCurrentLevel(500);
  // The extra parentheses keep the preprocessor from splitting the braced initialiser at its comma
  // into two macro arguments.
  EXPECT_FALSE((economy::GiftValue{.GiftValueType = economy::GiftValueType::Train, .Amount = 1}.IsValidForGenerate()));
}

TEST_F(TrainsAsAGood, ItsFeatureGivesItsPriceAndItsPlaceInBoxesGiftsAndTheCloudSave) {
  RegisterTrains();
  economy::BoxProduct box = Box(3);
  const int hint = remote::Config().MvHintCost.Value();
  // The price is cut to a whole number for one train before it is multiplied: a hint cost of 12
  // would give 4.8, then 4, then 12 for three trains, not 14.
  EXPECT_EQ(box.ValuesToCoins(), 3 * static_cast<int>(static_cast<float>(hint) * 0.4f)) << "Below a letter hint.";
  economy::ApplyValuesHelper::ApplyBoxProduct(box, false, false);
  EXPECT_EQ(Trains().Amount(), 3);
  economy::BoxProduct unlimited = Box(30, true);
  economy::ApplyValuesHelper::ApplyBoxProduct(unlimited, false, false);
  EXPECT_TRUE(Trains().IsActiveInfinity());
  EXPECT_EQ(Trains().Amount(), 3) << "Minutes are not pieces.";

  const int start = kTrainSettings.Data()->FreeTrainsStartLevel;
  const economy::GiftValue train{.GiftValueType = economy::GiftValueType::Train, .Amount = 1};
  frame::Prefs::Instance().SetCurrentLevel(start - 1);
  EXPECT_FALSE(train.IsValidForGenerate());
  frame::Prefs::Instance().SetCurrentLevel(start);
  EXPECT_TRUE(train.IsValidForGenerate());

  // The snapshot keeps the trains where older ones have them, after the bonus words.
  remote::GameState local;
  // The 3 is the stock left by the first box above, so this check depends on the steps before it.
  EXPECT_THAT(local.GetParametersString(), HasSubstr(";BWK;-1;TR;3;"));
  // Loading a snapshot replaces the stock: 3 becomes 8, not 11.
  local.UpdateCurrentGame(remote::GameState("TK;5;VSK;7;CK;300;TR;8;En;12;"));
  EXPECT_EQ(Trains().Amount(), 8);
}

TEST_F(TrainsAsAGood, ALinkGrantsTrainsAndTheirUnlimitedMinutes) {
  RegisterTrains();
  const test::TempFolder services;
  // The grant below is encrypted with the same password and salt, and the settings must be written
  // before OpenServices is pointed at their folder.
  files::Write(services / "settings.json",
               Json::Object({{"deep_link_password", kPassword}, {"deep_link_salt", kSalt}}).Dump());
  platform::OpenServices(services.Path());
  // The stored id has to match the grant's player_unique_guid for the link to be meant for this
  // player.
  frame::Storage::SetString("_uniqueIdPlayer", "player-one");
  const std::string grant = R"({"player_unique_guid":"player-one","guid":"g-1","trains":2,"trains_unlimit_min":15})";
  // The settings hold the salt as hex text, while Encrypt is given the decoded bytes.
  const std::string salt = crypto::FromHex(kSalt).value();
  const std::string query = "?link=" + strings::PercentEncode(frame::DataEncrypt::Encrypt(grant, kPassword, salt));
  ASSERT_TRUE(remote::DynamicLinkManager::Instance().ApplyData(query));
  EXPECT_EQ(Trains().Amount(), 2);
  EXPECT_TRUE(Trains().IsActiveInfinity());
  EXPECT_EQ(Trains().GetAvailableMinutesAtMoment(), 15);
}

}  // namespace
}  // namespace morvane::engagement
