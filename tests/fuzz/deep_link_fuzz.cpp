#include "engine/util/crypto.h"
#include "engine/util/strings.h"
#include "frame/storage/data_encrypt.h"
#include "fuzz/fuzz_target.h"
#include "remote/links/dynamic_link_manager.h"

// A link that opened the game. With a first byte that is even, the rest is the link's query as it came; with an odd
// one, the rest is a grant that the publisher enciphered properly, so that what follows the cipher is reached too.
namespace morvane::fuzz {

extern const std::string_view kLinkPassword;
extern const std::string_view kLinkSalt;

namespace {

void DeepLink(std::string_view bytes) {
  if (bytes.empty()) return;
  remote::DynamicLinkManager& links = remote::DynamicLinkManager::Instance();
  links.ActivateDynamicLinkReceived();
  const std::string_view rest = bytes.substr(1);
  if (bytes[0] % 2 == 0) {
    links.ApplyData(std::string(rest));
    return;
  }
  static const std::string salt = crypto::FromHex(kLinkSalt).value();
  links.ApplyData("?link=" + strings::PercentEncode(frame::DataEncrypt::Encrypt(rest, kLinkPassword, salt)));
}

}  // namespace
}  // namespace morvane::fuzz

MORVANE_FUZZ_TARGET("deep_link", morvane::fuzz::DeepLink)
