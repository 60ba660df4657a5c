/*
 * Wraps OpenSSL's hashing, key derivation, AES and Base64, and adds a hex reader. Encryption and
 * decryption share one routine and differ only in a direction flag. Key or vector sizes that are
 * wrong throw, while data that fails to decrypt or decode comes back as nullopt.
 */
#include "engine/util/crypto.h"

#include <openssl/evp.h>
#include <openssl/sha.h>

#include <charconv>

namespace morvane::crypto {
namespace {

const uint8_t* In(std::string_view bytes) { return reinterpret_cast<const uint8_t*>(bytes.data()); }
uint8_t* Out(std::string& bytes) { return reinterpret_cast<uint8_t*>(bytes.data()); }
int Size(std::string_view bytes) { return static_cast<int>(bytes.size()); }

std::optional<std::string> Aes(std::string_view input, std::string_view key, std::string_view vector, bool encrypt) {
  if (key.size() != kAesKeyBytes || vector.size() != kAesBlockBytes) throw std::invalid_argument("Bad AES key length.");
  const std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> context(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
  // Padding adds 1 to 16 bytes when encrypting, so 16 bytes of input fill 32.
  std::string output(input.size() + kAesBlockBytes, '\0');
  int body = 0;
  int tail = 0;
  // Final writes behind what Update wrote, adding the padding or, when decrypting, checking and
  // removing it. Malformed padding or a length that is not a multiple of 16 fails there.
  if (!EVP_CipherInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, In(key), In(vector), encrypt) ||
      !EVP_CipherUpdate(context.get(), Out(output), &body, In(input), Size(input)) ||
      !EVP_CipherFinal_ex(context.get(), Out(output) + body, &tail)) {
    return std::nullopt;
  }
  output.resize(body + tail);
  return output;
}

}  // namespace

std::string Sha256(std::string_view bytes) {
  std::string digest(SHA256_DIGEST_LENGTH, '\0');
  SHA256(In(bytes), bytes.size(), Out(digest));
  return digest;
}

std::string Pbkdf2HmacSha1(std::string_view password, std::string_view salt, int iterations, size_t length) {
  std::string key(length, '\0');
  if (!PKCS5_PBKDF2_HMAC_SHA1(password.data(), Size(password), In(salt), Size(salt), iterations, Size(key), Out(key))) {
    throw std::runtime_error("Cannot derive a key.");
  }
  return key;
}

std::string AesEncrypt(std::string_view plain, std::string_view key, std::string_view vector) {
  return Aes(plain, key, vector, /*encrypt=*/true).value();
}

std::optional<std::string> AesDecrypt(std::string_view cipher, std::string_view key, std::string_view vector) {
  return Aes(cipher, key, vector, /*encrypt=*/false);
}

std::string ToBase64(std::string_view bytes) {
  // EVP_EncodeBlock also writes a terminating NUL that it leaves out of its count: 4 bytes need 9
  // here and are cut back to 8.
  std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
  text.resize(EVP_EncodeBlock(Out(text), In(bytes), Size(bytes)));
  return text;
}

std::optional<std::string> FromBase64(std::string_view text) {
  std::string digits(text);
  std::erase_if(digits, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
  // Counts from the first '=' to the end, so an '=' in the middle leaves a tail that is not all
  // '=' and is refused.
  const size_t padding = digits.size() - std::min(digits.find('='), digits.size());
  if (digits.size() % 4 != 0 || padding > 2 || !digits.ends_with(std::string(padding, '='))) return std::nullopt;
  std::string bytes(digits.size() / 4 * 3, '\0');
  // EVP_DecodeBlock counts padding as zero bytes: "TQ==" gives 3 bytes, of which the last 2 are
  // then cut off.
  if (EVP_DecodeBlock(Out(bytes), In(digits), Size(digits)) != Size(bytes)) return std::nullopt;
  bytes.resize(bytes.size() - padding);
  return bytes;
}

std::optional<std::string> FromHex(std::string_view text) {
  if (text.size() % 2 != 0) return std::nullopt;
  std::string bytes(text.size() / 2, '\0');
  for (size_t i = 0; i < bytes.size(); ++i) {
    const char* pair = text.data() + 2 * i;
    // from_chars stops at the first character that is not a hex digit, so both must be consumed.
    if (std::from_chars(pair, pair + 2, Out(bytes)[i], 16).ptr != pair + 2) return std::nullopt;
  }
  return bytes;
}

}  // namespace morvane::crypto
