/*
 * Sends encrypted grants through DynamicLinkManager and checks what the player receives. The
 * fixture puts the password and salt into the settings, opens the services on that folder and
 * stores a player id. QueryOf encrypts with the same pair, so that ApplyData can read the grant.
 */
#include <gmock/gmock.h>

#include "engine/io/files.h"
#include "engine/io/json.h"
#include "engine/util/crypto.h"
#include "engine/util/strings.h"
#include "frame/storage/data_encrypt.h"
#include "frame/storage/game_settings.h"
#include "frame/storage/storage.h"
#include "mechanics/book/book_manager.h"
#include "platform/services.h"
#include "remote/links/dynamic_link_manager.h"
#include "support/fresh_stores.h"

namespace morvane::remote {
namespace {

constexpr std::string_view kPassword = "k3Kh2cU7tra1danF7gx1";
constexpr std::string_view kSalt = "00112233aabbccff";

class Grants : public test::FreshStores {
 protected:
  Grants() {
    files::Write(services / "settings.json",
                 Json::Object({{"deep_link_password", kPassword}, {"deep_link_salt", kSalt}}).Dump());
    platform::OpenServices(services.Path());
    // The grants below name this same id as the player they are meant for.
    frame::Storage::SetString("_uniqueIdPlayer", "player-one");
  }

  // The query of a link as the publisher makes it.
  static std::string QueryOf(std::string_view grant) {
    // The settings hold the salt as hex digits, while the encryption takes the bytes they stand
    // for.
    const std::string salt = crypto::FromHex(kSalt).value();
    return "?link=" + strings::PercentEncode(frame::DataEncrypt::Encrypt(grant, kPassword, salt));
  }
  static int Coins() { return frame::GameSettings::Instance().LocaleData.CoinsData.Amount(); }

  test::TempFolder services;
  DynamicLinkManager& links = DynamicLinkManager::Instance();
};

TEST_F(Grants, OneThatFailsPartwayThroughItsGoodsIsUsedUpAndNeverPaysTwice) {
  const log::Capture logged;
  // The exception comes when the extra words reach the book, by which time the 50 coins have been
  // paid.
  mechanics::BookManager::Instance().ChangeCountBonusWords.Subscribe(
      Owner::Process(), [](bool) { throw std::runtime_error("the book is shut"); });
  const int before = Coins();
  const std::string query =
      QueryOf(R"({"player_unique_guid":"player-one","guid":"g-1","amount_coins":50,"extra_words":2})");
  EXPECT_FALSE(links.ApplyData(query));
  EXPECT_EQ(Coins(), before + 50);
  EXPECT_FALSE(links.ApplyData(query)) << "The same link a second time.";
  EXPECT_EQ(Coins(), before + 50);
  // Exactly one warning is expected, so the refusal of the repeated link logs none.
  EXPECT_THAT(logged.warnings, testing::ElementsAre(testing::HasSubstr("the book is shut")));
}

TEST_F(Grants, AFeatureTakesTheValueOfItsOwnKeyAlongWithTheGoods) {
  std::vector<std::string> heard;
  // The handler receives just the value under its key, here an array, hence the index 0.
  DynamicLinkManager::AddGrantHandler("collections",
                                      [&](const Json& value) { heard.push_back(value[0]["id"].Text()); });
  const int before = Coins();
  EXPECT_TRUE(links.ApplyData(
      QueryOf(R"({"player_unique_guid":"player-one","guid":"g-2","amount_coins":5,"collections":[{"id":"rome"}]})")));
  // A new guid lets the coins be paid again, and without the key the handler is not called.
  EXPECT_TRUE(links.ApplyData(QueryOf(R"({"player_unique_guid":"player-one","guid":"g-3","amount_coins":5})")));
  EXPECT_THAT(heard, testing::ElementsAre("rome"));
  EXPECT_EQ(Coins(), before + 10);
}

}  // namespace
}  // namespace morvane::remote
