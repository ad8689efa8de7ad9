/*
 * Pins the bytes of request and reply frames and of the BytesStream. The writers are compared
 * whole against hex, so a change in field order, width or byte order fails here. The frame readers
 * get lengths that don't fit the data and must give no frame.
 */
#include "data/messages/frames.h"

#include <gmock/gmock.h>

#include "data/messages/all_messages.h"
#include "data/messages/bytes_stream.h"
#include "support/hex.h"

namespace velmo {
namespace {

using namespace UserCmd;

TEST(Frames, AreLaidOutHighByteFirst) {
  EXPECT_EQ(WriteRequest({7, "abc"}, ReqNotice{1}),
            Hex("00000017 00001101 0003 616263 0134D877 00000007 0801"));
  EXPECT_EQ(WriteReply(RetHeartBeat{1}), Hex("00000016 0003E701 00000000 00000000 00000000 0801"));
}

TEST(Frames, ALengthThatLiesGivesNoFrame) {
  // In turn: one byte less than the fixed part needs, a length one above the 18 bytes present, a
  // one-byte token with no room for it, and a huge length.
  for (const char* hex :
       {"00000011 00000101 0000 0134D877 000000", "00000013 00000101 0000 0134D877 00000000",
        "00000012 00000101 0001 0134D877 00000000", "FFFFFFFF 00000101 0000 0134D877 00000000"}) {
    EXPECT_FALSE(ReadRequestFrame(Hex(hex))) << hex;
  }
  const std::string rest = Hex("00000201 00000000 00000000 00000000 0801 1002");
  for (const char* length : {"00000008", "00000019", "80000000"})
    EXPECT_FALSE(ReadReplyFrame(Hex(length) + rest)) << length;
  // 0x16 is 22 bytes, the length field included, so the trailing 1002 stays out of the body.
  EXPECT_EQ(ReadReplyFrame(Hex("00000016") + rest)->body, Hex("0801"));
}

TEST(BytesStream, KeepsItsByteOrders) {
  BytesStream stream;
  stream.Write(-2);
  stream.Write(std::int64_t{1});
  stream.Write(1.0f);
  stream.WriteStringByte("\1\2\3");
  EXPECT_EQ(stream.GetUsedBytes(), Hex("FFFFFFFE 0000000000000001 0000803F 03010203"));

  stream.SetPos(0);
  stream.Write(std::uint16_t{0x0102});
  stream.SetPos(0);
  // Written high byte first but read low byte first: 01 02 becomes 0x0201, which is 513.
  EXPECT_EQ(stream.ReadInt16(), 513);
  stream.SetPos(4);
  EXPECT_EQ(stream.ReadInt64(), 1);
  EXPECT_EQ(stream.ReadSingle(), 1);
  EXPECT_EQ(stream.ReadByte(), 3);
  EXPECT_EQ(stream.ReadInt24(), 197'121);
}

TEST(BytesStream, NeverWrapsALengthOrReadsPastItsEnd) {
  BytesStream stream;
  EXPECT_THROW(stream.WriteStringByte(std::string(256, 'x')), ProtocolError);
  EXPECT_THROW(WriteRequest({.token = std::string(65'536, 'x')}, ReqArchive{}), ProtocolError);
  // The refused string leaves not even its length byte behind.
  EXPECT_EQ(stream.GetUsedBytes(), "");

  stream.Append(Hex("05 6162"));
  EXPECT_THROW(stream.ReadString(), ProtocolError);
}

}  // namespace
}  // namespace velmo
