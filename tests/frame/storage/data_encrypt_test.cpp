#include "frame/storage/data_encrypt.h"

#include "engine/util/crypto.h"

namespace morvane::frame {
namespace {

// Made with the openssl command: dgst -sha256 of the password, kdf PBKDF2 of that, and enc -aes-256-cbc -a.
constexpr std::string_view kProtected = "W7A9JWf+bip57oot5xxL8U9Vs3zcqy1TDmQofN3O36I=";
constexpr std::string_view kPlain = R"({"coins":500,"to":"Ёж"})";
const std::string kSalt = crypto::FromHex("00112233aabbccff").value();

TEST(DataEncrypt, AgreesWithTheOpensslCommand) {
  EXPECT_EQ(DataEncrypt::Decrypt(kProtected, "päss", kSalt), kPlain);
  EXPECT_EQ(DataEncrypt::Encrypt(kPlain, "päss", kSalt), kProtected);
  EXPECT_EQ(DataEncrypt::Decrypt(DataEncrypt::Encrypt("", "", kSalt), "", kSalt), "");
}

TEST(DataEncrypt, AWrongPasswordOrADamagedTextGivesNothing) {
  EXPECT_FALSE(DataEncrypt::Decrypt(kProtected, "pass", kSalt));
  for (const std::string_view text :
       std::vector<std::string_view>{"", "====", "A=AA", "no base64!", kProtected.substr(4)}) {
    EXPECT_FALSE(DataEncrypt::Decrypt(text, "päss", kSalt)) << text;
  }
}

}  // namespace
}  // namespace morvane::frame
