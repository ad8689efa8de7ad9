/*
 * Checks the byte layout of a packet by writing one and reading it back, then sends packets
 * between two managers in this process over loopback. MicPacket starts the packets of both tests.
 * The second test mixes broken packets with a sound one, and only the sound one may come through.
 */
#include <gmock/gmock.h>

#include "data/messages/codec.h"
#include "online/sockets/p2p_manager.h"
#include "support/eventually.h"
#include "support/hex.h"

namespace velmo {
namespace {

P2PWriteStream MicPacket() {
  P2PWriteStream packet;
  packet.WriteProtocal(P2PProtocal::MicSamples);
  return packet;
}

TEST(P2PStream, WritesLowByteFirstAndReadsItBack) {
  P2PWriteStream packet = MicPacket();
  packet.WriteData(P2PMicInfo{1, -2, 3, "ab"});
  packet.WriteVector3({1, 0, -2});
  packet.WriteIntList({5});
  // In order: the tag, 1 in eight bytes, -2 and 3 in four each, the length 2 before "ab", three
  // floats, then the count 1 before the 5.
  EXPECT_EQ(packet.GetBytes(), Hex("02 0100000000000000 FEFFFFFF 03000000 02000000 6162 0000803F 00000000 "
                                   "000000C0 01000000 05000000"));

  P2PReadStream stream(packet.GetBytes());
  EXPECT_EQ(stream.ReadProtocal(), P2PProtocal::MicSamples);
  EXPECT_EQ(stream.ReadData<P2PMicInfo>(), (P2PMicInfo{1, -2, 3, "ab"}));
  EXPECT_EQ(stream.ReadVector3(), Vec3(1, 0, -2));
  EXPECT_THAT(stream.ReadIntList(), testing::ElementsAre(5));
  EXPECT_THROW(stream.ReadByte(), UserCmd::ProtocolError);
}

TEST(P2PManager, NeighboursShareThePortsAndDropWhatIsShortOrLies) {
  P2PManager ann, bob;
  ann.Init();
  bob.Init();
  // Both managers are open at once, so the second has to settle on a higher port.
  ASSERT_GT(bob.Port(), ann.Port());

  std::vector<std::vector<P2PMicInfo>> heard;
  bob.onMessage = [&](P2PProtocal, P2PReadStream& payload, const P2PManager::Endpoint& sender) {
    EXPECT_EQ(sender.port, ann.Port());
    heard.push_back(payload.ReadDataList<P2PMicInfo>());
  };
  // The -1 stands where a list has its count. The bare MicPacket sent beside it has no count at
  // all.
  P2PWriteStream lying = MicPacket();
  lying.WriteInt(-1);
  lying.WriteData(P2PMicInfo{});
  P2PWriteStream honest = MicPacket();
  const std::vector<P2PMicInfo> samples{{1, 2, 3, "samples"}};
  honest.WriteDataList(samples);
  for (const P2PWriteStream& packet : {MicPacket(), lying})
    ann.SendMessage(packet, {"127.0.0.1", bob.Port()});
  // Bob's port is not the one Ann would default to, so she is pointed at it before the broadcast.
  ann.DefaultPort = bob.Port();
  ann.SendMessageToAllDevice(honest);

  EXPECT_TRUE(Eventually([&] {
    bob.Update();
    return !heard.empty();
  }));
  // An entry is added only when ReadDataList returns, so exactly one list means that both broken
  // packets left nothing.
  EXPECT_THAT(heard, testing::ElementsAre(samples));
}

}  // namespace
}  // namespace velmo
