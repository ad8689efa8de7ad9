/*
 * Pins down the byte formats of the network layer: the scrambling of packets, two compressors and
 * the cookie line. The scrambler keeps its key between calls, so the order of SetKey, Encrypt and
 * Decrypt matters.
 */
#include "online/net/compression.h"
#include "online/net/cookies.h"
#include "online/net/net_survey_util.h"
#include "support/engine_test.h"
#include "support/hex.h"

namespace velmo {
namespace {

using Scrambler = EngineTest;

TEST_F(Scrambler, MovesTheBytesOfWholeBlocksAndTheBitsOfAll) {
  const std::string plain = Hex("02 00 00 00 00 00 00 00  01 04");
  std::string bytes = plain;
  NetSurveyUtil::Encrypt(bytes, {1, 2, 3, 4, 5, 6, 7, 0});
  // Byte i of a block comes from position key[i], so the leading 02 lands last, and each byte
  // turns right by one bit: 02 to 01, 01 to 80. The two bytes after the block stay in place.
  EXPECT_EQ(bytes, Hex("00 00 00 00 00 00 00 01  80 02"));

  NetSurveyUtil::SetKey("a session's token");
  NetSurveyUtil::Encrypt(bytes = plain);
  EXPECT_NE(bytes, plain);
  // Decrypting still works, so a key this short leaves the former one in force.
  NetSurveyUtil::SetKey("short");
  NetSurveyUtil::Decrypt(bytes);
  EXPECT_EQ(bytes, plain);
}

TEST(Compression, ComesBackUnlessItIsCutOrHuge) {
  using namespace MessageParse;
  for (const auto& [pack, unpack] :
       {std::pair(&CompressData, &DecompressData), {SnappyCompressData, SnappyDecompressData}}) {
    const std::string data(10'000, 'x');
    EXPECT_EQ(unpack(pack(data)), data);
    EXPECT_EQ(unpack(pack(data).substr(0, 9)), std::nullopt);
    EXPECT_FALSE(unpack(pack(std::string(5 << 20, 'x'))));
  }
}

TEST(Cookies, GoFromHeadersToALineAndBack) {
  using namespace OndraCookies;
  const std::string line =
      GetRawCookieString({{"set-cookie", "a=\"x%20y\"; Path=/"}, {"Date", "now"}, {"Set-Cookie", " b= "}});
  // The first value of a name wins, and a part without "=" is dropped.
  EXPECT_EQ(GetCookieRequestHeader(ParseCookies(line + "; flag; a=again")), "a=x%20y; b=");
}

}  // namespace
}  // namespace velmo
