/*
 * Runs the TCP and UDP clients against real peers on loopback: a listening Socket for one, an ENet
 * host for the other. Each test connects, looks at what the client sends, then feeds it heartbeat
 * replies whose times show which frames came out and in what order. Both end by checking how a
 * connection closes, the malformed cases included.
 */
#include <enet/enet.h>
#include <gmock/gmock.h>

#include "data/messages/logic_messages.h"
#include "online/sockets/net_tcp_client.h"
#include "online/sockets/net_udp_client.h"
#include "support/eventually.h"
#include "support/hex.h"
#include "support/socket.h"

namespace velmo {
namespace {

using testing::ElementsAre;
using UserCmd::RetHeartBeat;

// The times in the next heartbeat replies.
std::vector<int> AwaitTimes(SocketClient& client, std::size_t count) {
  // Replies add up over the polls. Running out of time is not reported here: the caller sees a
  // list that is too short.
  std::vector<int> times;
  Eventually([&] {
    for (const auto& packet : client.TakeReceived())
      times.push_back(UserCmd::Deserialize<RetHeartBeat>(packet.frame.body).SysTime);
    return times.size() >= count;
  });
  return times;
}

struct TcpClient : testing::Test {
  Socket Connect() {
    // The listener's backlog completes the handshake, so the client can be connected before Accept
    // is called on this same thread.
    client.Connect("127.0.0.1", listener.Port());
    EXPECT_TRUE(Eventually([&] { return client.IsConnected(); }));
    return listener.Accept();
  }

  Socket listener = Socket::Listen();
  NetTCPClient client;
};

TEST_F(TcpClient, FramesArriveWholeAndInOrderHoweverTheStreamIsCut) {
  EXPECT_FALSE(client.Connect("no address", 1));
  const Socket peer = Connect();
  std::string sent, received;
  // Each frame is filled with its own number, so a lost, repeated or swapped one changes the
  // comparison.
  for (int i = 0; i < 100; ++i) {
    sent += std::string(1000, i);
    client.Send(std::string(1000, i));
  }
  while (received.size() < sent.size()) received += peer.Receive();
  EXPECT_TRUE(received == sent);

  const std::string replies =
      WriteReply(RetHeartBeat{1}) + WriteReply(RetHeartBeat{2}) + WriteReply(RetHeartBeat{3});
  // The cut falls inside the second reply: the first must come out at once, the second only when
  // its rest has arrived.
  peer.Send(replies.substr(0, 30));
  EXPECT_THAT(AwaitTimes(client, 1), ElementsAre(1));
  peer.Send(replies.substr(30));
  EXPECT_THAT(AwaitTimes(client, 2), ElementsAre(2, 3));

  client.Close();
  EXPECT_EQ(peer.Receive(), "");
}

TEST_F(TcpClient, AnAbsurdLengthClosesTheConnection) {
  // No body follows, so the client has to hang up on the length alone. The same client then
  // connects again for the next length.
  for (const char* length : {"FFFFFFFF", "00000000", "00000013", "7FFFFFFF"}) {
    const Socket peer = Connect();
    peer.Send(Hex(length));
    EXPECT_EQ(peer.Receive(), "") << length;
    EXPECT_FALSE(client.IsConnected());
  }
}

TEST(UdpClient, TalksToAnEnetPeerUntilItLies) {
  // The port is left at zero, so the system picks one, which is read back from the host below.
  const ENetAddress loopback{.host = ENET_HOST_TO_NET_32(INADDR_LOOPBACK)};
  const std::unique_ptr<ENetHost, void (*)(ENetHost*)> server(enet_host_create(&loopback, 1, 1, 0, 0),
                                                              enet_host_destroy);
  ENetEvent event{};
  // Events of other types are passed over; the awaited one stays in `event` for the checks that
  // follow.
  const auto await = [&](ENetEventType type) {
    return Eventually([&] { return enet_host_service(server.get(), &event, 0) > 0 && event.type == type; });
  };
  const auto send = [&](const char* hex) {
    const std::string bytes = Hex(hex);
    enet_host_broadcast(server.get(), 0,
                        enet_packet_create(bytes.data(), bytes.size(), ENET_PACKET_FLAG_RELIABLE));
    // Nothing services the host while the test waits for the client, so the queued packet has to
    // leave now.
    enet_host_flush(server.get());
  };

  NetUDPClient client;
  ASSERT_TRUE(client.Connect("127.0.0.1", server->address.port, 77));
  ASSERT_TRUE(await(ENET_EVENT_TYPE_CONNECT));
  EXPECT_EQ(event.data, 77);
  ASSERT_TRUE(Eventually([&] { return client.IsConnected(); }));

  client.Send("frame");
  ASSERT_TRUE(await(ENET_EVENT_TYPE_RECEIVE));
  EXPECT_EQ(std::string(event.packet->data, event.packet->data + event.packet->dataLength), "frame");
  enet_packet_destroy(event.packet);

  // One frame of 24 bytes in two packets, of 14 and 10. Its length 0x14 is 20, the bytes after the
  // first four.
  send("140000 00 0100 0003E701 00000000");
  send("00000000 00000000 0809");
  EXPECT_THAT(AwaitTimes(client, 1), ElementsAre(9));

  // The length is now 1, too short for a frame.
  send("010000 00");
  EXPECT_TRUE(await(ENET_EVENT_TYPE_DISCONNECT));
  EXPECT_FALSE(client.IsConnected());
}

}  // namespace
}  // namespace velmo
