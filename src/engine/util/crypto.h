#pragma once

#include <optional>
#include <string>
#include <string_view>

// Standard primitives. Bytes travel in strings; input that does not decode gives nothing.
namespace morvane::crypto {

inline constexpr size_t kAesKeyBytes = 32;
inline constexpr size_t kAesBlockBytes = 16;

std::string Sha256(std::string_view bytes);
std::string Pbkdf2HmacSha1(std::string_view password, std::string_view salt, int iterations, size_t length);

// AES-256 in CBC mode with PKCS#7 padding. A key or a vector of the wrong length throws.
std::string AesEncrypt(std::string_view plain, std::string_view key, std::string_view vector);
std::optional<std::string> AesDecrypt(std::string_view cipher, std::string_view key, std::string_view vector);

// The standard alphabet with padding. White space in the text is skipped.
std::string ToBase64(std::string_view bytes);
std::optional<std::string> FromBase64(std::string_view text);

std::optional<std::string> FromHex(std::string_view text);

}  // namespace morvane::crypto
