/*
 * Encrypts text to Base64 and back. Both directions go through one derivation, so the same
 * password and salt give the same key and vector.
 */
#include "frame/storage/data_encrypt.h"

#include "engine/util/crypto.h"

namespace morvane::frame {
namespace {

// Part of the format: with another count, texts encrypted earlier would no longer decrypt.
constexpr int kIterations = 1000;

struct Secret {
  std::string key;
  std::string vector;
};

Secret Derive(std::string_view password, std::string_view salt) {
  const std::string bytes = crypto::Pbkdf2HmacSha1(crypto::Sha256(password), salt, kIterations,
                                                   crypto::kAesKeyBytes + crypto::kAesBlockBytes);
  // The key is the front of the derived bytes and the vector the rest.
  return {bytes.substr(0, crypto::kAesKeyBytes), bytes.substr(crypto::kAesKeyBytes)};
}

}  // namespace

std::string DataEncrypt::Encrypt(std::string_view plainText, std::string_view password, std::string_view salt) {
  const Secret secret = Derive(password, salt);
  return crypto::ToBase64(crypto::AesEncrypt(plainText, secret.key, secret.vector));
}

std::optional<std::string> DataEncrypt::Decrypt(std::string_view encryptedText, std::string_view password,
                                                std::string_view salt) {
  // Decoding comes first, so malformed Base64 returns before the costly derivation.
  const std::optional<std::string> bytes = crypto::FromBase64(encryptedText);
  if (!bytes) return std::nullopt;
  const Secret secret = Derive(password, salt);
  return crypto::AesDecrypt(*bytes, secret.key, secret.vector);
}

}  // namespace morvane::frame
