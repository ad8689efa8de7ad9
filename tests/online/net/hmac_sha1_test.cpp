/*
 * Compares the digests and the keyed digests with published test vectors, chosen around the
 * 64-byte block of SHA-1. A failed comparison does not end the loop, so one run shows which
 * vectors differ.
 */
#include "online/net/hmac_sha1.h"

#include <gtest/gtest.h>

#include "support/hex.h"

namespace velmo {
namespace {

// Padding takes at least 9 bytes, so 56 bytes need 65 and spill into a second block. The million
// letters fill exactly 15,625 blocks, which leaves the padding a block of its own.
TEST(Sha1, MatchesTheStandardVectors) {
  for (const auto& [message, digest] : {
           std::pair<std::string, std::string>{"", "da39a3ee5e6b4b0d3255bfef95601890afd80709"},
           {"abc", "a9993e364706816aba3e25717850c26c9cd0d89d"},
           // 56 bytes: the length no longer fits the first block
           {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
            "84983e441c3bd26ebaae4aa1f95129e5e54670f1"},
           {std::string(1'000'000, 'a'), "34aa973cd4c4daa4f61eeb2bdbad27316534016f"},
       }) {
    const auto bytes = Sha1(message);
    // The message is cut to 60 characters to keep the long one out of the failure text.
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), Hex(digest)) << message.substr(0, 60);
  }
}

TEST(HmacSha1, MatchesTheStandardVectors) {
  for (const auto& [key, message, mac] : {
           std::tuple<std::string, std::string, std::string>{std::string(20, '\x0b'), "Hi There",
                                                             "b617318655057264e28bc0b6fb378c8ef146be00"},
           {"Jefe", "what do ya want for nothing?", "effcdf6ae5eb2fa2d27416d5f184df9c259a7c79"},
           {std::string(20, '\xaa'), std::string(50, '\xdd'), "125d7342b9ac11cd91a39af48aa17b4f63f175d3"},
           // a key longer than a block is hashed first
           {std::string(80, '\xaa'), "Test Using Larger Than Block-Size Key - Hash Key First",
            "aa4ae5e15272d00e95705637ce8a3b55ed402112"},
       }) {
    EXPECT_EQ(HmacSha1(key, message), Hex(mac)) << message;
  }
}

}  // namespace
}  // namespace velmo
