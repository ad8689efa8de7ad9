/*
 * Encrypts and authenticates texts with libsodium's XChaCha20-Poly1305, and turns bytes into
 * Base64 and back. Seal returns a fresh random nonce, the ciphertext and the tag as one string,
 * which Open takes apart again. Seal fails on a key of the wrong size, whereas Open and FromBase64
 * answer bad input with an empty optional.
 */
#include "engine/store/cipher.h"

#include <sodium.h>

#include "engine/base/error.h"

namespace velmo::Cipher {
namespace {

constexpr std::size_t kKeySize = crypto_aead_xchacha20poly1305_ietf_KEYBYTES;
constexpr std::size_t kNonceSize = crypto_aead_xchacha20poly1305_ietf_NPUBBYTES;
constexpr std::size_t kTagSize = crypto_aead_xchacha20poly1305_ietf_ABYTES;
constexpr int kAlphabet = sodium_base64_VARIANT_ORIGINAL;

const unsigned char* In(std::string_view text) { return reinterpret_cast<const unsigned char*>(text.data()); }
unsigned char* Out(std::string& text) { return reinterpret_cast<unsigned char*>(text.data()); }

std::string RandomBytes(std::size_t count) {
  // Needed before other libsodium calls; once it has succeeded, further calls just return 1.
  if (sodium_init() < 0) Fail("there is no source of secure random numbers");
  std::string bytes(count, '\0');
  randombytes_buf(bytes.data(), count);
  return bytes;
}

}  // namespace

std::string NewKey() { return RandomBytes(kKeySize); }

bool IsKey(std::string_view bytes) { return bytes.size() == kKeySize; }

std::string Seal(std::string_view key, std::string_view label, std::string_view plain) {
  if (!IsKey(key)) Fail("cannot encrypt without a key");
  const std::string nonce = RandomBytes(kNonceSize);
  std::string body(plain.size() + kTagSize, '\0');
  // The label is authenticated but not stored in the result, so Open has to be given the same one.
  crypto_aead_xchacha20poly1305_ietf_encrypt(Out(body), nullptr, In(plain), plain.size(), In(label),
                                             label.size(), nullptr, In(nonce), In(key));
  return nonce + body;
}

std::optional<std::string> Open(std::string_view key, std::string_view label, std::string_view sealed) {
  // Shorter input has no room for nonce and tag, and the subtraction below would wrap around. A
  // sealed empty text has 24 + 16 = 40 bytes, the least accepted.
  if (!IsKey(key) || sealed.size() < kNonceSize + kTagSize || sodium_init() < 0) return std::nullopt;
  const std::string_view body = sealed.substr(kNonceSize);
  std::string plain(body.size() - kTagSize, '\0');
  if (crypto_aead_xchacha20poly1305_ietf_decrypt(Out(plain), nullptr, nullptr, In(body), body.size(),
                                                 In(label), label.size(), In(sealed), In(key)) != 0) {
    return std::nullopt;
  }
  return plain;
}

std::string ToBase64(std::string_view bytes) {
  // The length counts a terminator: 3 bytes become 4 characters, for which this gives 5.
  std::string text(sodium_base64_encoded_len(bytes.size(), kAlphabet), '\0');
  sodium_bin2base64(text.data(), text.size(), In(bytes), bytes.size(), kAlphabet);
  text.pop_back();  // the terminator
  return text;
}

std::optional<std::string> FromBase64(std::string_view text) {
  // Base64 has more characters than the bytes it stands for, so this is room enough until the real
  // size is known.
  std::string bytes(text.size(), '\0');
  std::size_t size = 0;
  if (!text.empty() && sodium_base642bin(Out(bytes), bytes.size(), text.data(), text.size(), nullptr, &size,
                                         nullptr, kAlphabet) != 0) {
    return std::nullopt;
  }
  bytes.resize(size);
  return bytes;
}

}  // namespace velmo::Cipher
