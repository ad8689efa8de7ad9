/*
 * Checks the MD5 digest and the text decoding against fixed values, including empty and malformed
 * input.
 */
#include "online/platform/secret_info.h"

#include <gtest/gtest.h>

namespace velmo {
namespace {

TEST(SecretInfo, DigestsTextOfAnyLength) {
  EXPECT_EQ(SecretInfo::ToMd5(""), "d47674ac2c7e54972b55dccb0338e717");
  EXPECT_EQ(SecretInfo::ToMd5("abc"), "9098b617171e5464c43a69093fed6963");
  // With 56 letters, the padding byte and the 8-byte length make 65 bytes, one more than a block
  // holds, so the padding needs a second block.
  EXPECT_EQ(SecretInfo::ToMd5(std::string(56, 'a')), "3bd608f4b2f7a2f59442e8343eee8587");
  EXPECT_EQ(
      SecretInfo::ToMd5("12345678901234567890123456789012345678901234567890123456789012345678901234567890"),
      "57edf4a22be3c955ac49da2e2107b67a");
}

TEST(SecretInfo, DecodesBase64OrAPercentEncodingButNeverBoth) {
  EXPECT_EQ(SecretInfo::FromBase64(SecretInfo::ToBase64("你好, coach")), "你好, coach");
  // "%20" becomes a space, the three bytes after "b" become one character, and the cut-off "%2"
  // stays as it is.
  EXPECT_EQ(SecretInfo::FromBase64("a%20b%E4%BD%A0%2"), "a b你%2");
  EXPECT_EQ(SecretInfo::FromBase64("not base64!"), "");
}

}  // namespace
}  // namespace velmo
