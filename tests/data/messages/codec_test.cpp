/*
 * Checks the protobuf wire format byte by byte: what Serialize writes, what Deserialize skips or
 * merges, and which error malformed bytes raise. The byte strings are hand-made, so the two
 * directions are tested apart and cannot hide each other's mistakes.
 */
#include "data/messages/codec.h"

#include <gmock/gmock.h>

#include "data/messages/all_messages.h"
#include "support/hex.h"

namespace velmo::UserCmd {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

TEST(Codec, WritesEveryNumberAndPacksNoList) {
  // Zeros are written out, but an empty list leaves no bytes. Keys take two bytes from field 16
  // on, as in 8001.
  EXPECT_EQ(Serialize(PlayerData{}), Hex("0800 2000 2800 3000 4800 5000 6000 6800 7000 7800 800100 880100"));
  // A negative number is extended to 64 bits and takes ten bytes. Each list item repeats the key
  // 10.
  EXPECT_THAT(Serialize(PlayerData{.Diamond = -1, .Roles = {3, 5}}),
              testing::StartsWith(Hex("08FFFFFFFFFFFFFFFFFF01 1003 1005")));
  EXPECT_EQ(Serialize(RetErrorMsg{.RetCode = 0xFFFFFFFF}), Hex("08FFFFFFFF0F 1000"));
}

TEST(Codec, ARequiredFieldIsNeededForWritingOnly) {
  EXPECT_THAT([] { Serialize(ReqUploadArchive{}); },
              ThrowsMessage<ProtocolError>("Data is required by the proto specification."));
  EXPECT_THAT([] { Serialize(RetRoleLogin{.MyInfo = PlayerInfo{}}); },
              ThrowsMessage<ProtocolError>(HasSubstr("NickName")));
  // Reading tolerates the missing Data, which is simply left empty.
  EXPECT_FALSE(Deserialize<RetArchive>(Hex("0800")).Data);
}

TEST(Codec, PassesOverWhatDoesNotFitAField) {
  const auto archive =
      Deserialize<PlayerData>(Hex("9201020102"          // Courses, packed
                                  "82010105"            // Gold, as bytes
                                  "980107"              // field 19
                                  "880009"              // Diamond, with a long key
                                  "090102030405060708"  // Diamond, as 64 bits
                                  "0D01020304"          // Diamond, as 32 bits
                                  "2004"));
  // A record of the wrong kind must be skipped by its full length. The closing 2004 still yields
  // LoveAd 4, which shows that reading stayed in step.
  EXPECT_THAT(archive.Courses, IsEmpty());
  EXPECT_EQ(archive.Gold, 0);
  EXPECT_EQ(archive.Diamond, 0);
  EXPECT_EQ(archive.LoveAd, 4);
}

TEST(Codec, ARepeatedRecordMergesWithTheFirst) {
  const auto reply = Deserialize<RetArchive>(Hex("1206 0801 1003 2009  1204 0802 1005"));
  // The later Diamond wins, LoveAd survives because the second record lacks it, and the lists are
  // joined.
  EXPECT_EQ(reply.Data->Diamond, 2);
  EXPECT_EQ(reply.Data->LoveAd, 9);
  EXPECT_THAT(reply.Data->Roles, ElementsAre(3, 5));
}

TEST(Codec, SaysWhatIsWrongWithBadBytes) {
  // "1205 0801" promises five bytes but brings two. In "1201 1001" the inner record is one byte
  // long, so its value lies beyond the limit. The tenth byte of a 64-bit number has room for one
  // bit, which 02 exceeds.
  const std::pair<const char*, const char*> cases[] = {
      {"07", "Invalid field id: 0, something went wrong in the stream"},
      {"1205 0801", "Attempted to read past the end of the stream."},
      {"0AFFFFFFFF0F", "past the end"},
      {"1880", "past the end"},
      {"1201 1001", "Read past max limit"},
      {"1202 0802", "boolean"},
      {"18FFFFFFFFFFFFFFFFFF02", "beyond 64 bits"},
      {"18FFFFFFFFFFFFFFFFFFFF01", "longer than 10"},
      {"0A8080808010", "beyond 32 bits"},
      {"1B", "not supported"},
  };
  for (const auto& [hex, reason] : cases) {
    EXPECT_THAT([bytes = Hex(hex)] { Deserialize<RetServerList>(bytes); },
                ThrowsMessage<ProtocolError>(HasSubstr(reason)))
        << hex;
  }
}

}  // namespace
}  // namespace velmo::UserCmd
