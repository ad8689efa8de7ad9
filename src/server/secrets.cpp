/*
 * Wraps libsodium for passwords and session tokens. A token carries its own seal, so IsKnownClient
 * can recognise it from the initial token alone, without the database; whether a session is still
 * current is decided elsewhere, by the token's hash.
 */
#include "server/secrets.h"

#include <sodium.h>

#include "engine/base/error.h"

namespace velmo::server::Secrets {
namespace {

constexpr std::size_t kPasswordMemory = 19 << 20;
constexpr int kPasswordPasses = 2;
// In hexadecimal a token has 32 random characters and 16 of seal, 48 in all.
constexpr std::size_t kRandomBytes = 16;
constexpr std::size_t kSealBytes = 8;

std::string Hex(std::string_view bytes) {
  std::string hex(2 * bytes.size(), '\0');
  // sodium_bin2hex also writes a terminating zero, which lands on the string's own.
  sodium_bin2hex(hex.data(), hex.size() + 1, reinterpret_cast<const unsigned char*>(bytes.data()),
                 bytes.size());
  return hex;
}

std::string Sealed(std::string_view random, std::string_view initialToken) {
  const std::string seal = HashToken(std::string(initialToken).append(random)).substr(0, kSealBytes);
  return std::string(random) + Hex(seal);
}

}  // namespace

void Init() {
  // A repeated call returns 1, which is no failure.
  if (sodium_init() < 0) Fail("libsodium cannot start");
}

std::string HashPassword(std::string_view password) {
  char hash[crypto_pwhash_STRBYTES];
  if (crypto_pwhash_str_alg(hash, password.data(), password.size(), kPasswordPasses, kPasswordMemory,
                            crypto_pwhash_ALG_ARGON2ID13) != 0) {
    Fail("out of memory for hashing a password");
  }
  return hash;
}

// The cost and salt are read from the hash, so older hashes still match after the constants
// change.
bool PasswordMatches(const std::string& hash, std::string_view password) {
  return crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) == 0;
}

std::string NewSessionToken(std::string_view initialToken) {
  char random[kRandomBytes];
  randombytes_buf(random, sizeof random);
  return Sealed(Hex({random, sizeof random}), initialToken);
}

bool IsKnownClient(std::string_view token, std::string_view initialToken) {
  // Seals the first 32 characters anew and compares the whole. substr accepts shorter tokens.
  return Same(token, initialToken) || Same(token, Sealed(token.substr(0, 2 * kRandomBytes), initialToken));
}

// The result is raw bytes, not text.
std::string HashToken(std::string_view token) {
  std::string hash(crypto_generichash_BYTES, '\0');
  crypto_generichash(reinterpret_cast<unsigned char*>(hash.data()), hash.size(),
                     reinterpret_cast<const unsigned char*>(token.data()), token.size(), nullptr, 0);
  return hash;
}

bool Same(std::string_view a, std::string_view b) {
  return a.size() == b.size() && (a.empty() || sodium_memcmp(a.data(), b.data(), a.size()) == 0);
}

}  // namespace velmo::server::Secrets
