#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace morvane::frame {

// The cipher of deep-link grants: AES-256-CBC in Base64. The key and the initialisation vector both come from the
// password and the salt (8 bytes, not their hex digits), as the service that issues the links derives them.
struct DataEncrypt {
  static std::string Encrypt(std::string_view plainText, std::string_view password, std::string_view salt);
  // Nothing for a damaged text or a wrong password; rarely, either gives a meaningless text instead.
  static std::optional<std::string> Decrypt(std::string_view encryptedText, std::string_view password,
                                            std::string_view salt);
};

}  // namespace morvane::frame
