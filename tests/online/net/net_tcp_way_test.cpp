/*
 * Runs the room connection of the game against a plain socket that plays the room server. The
 * fixture connects and accepts, then the tests compare the bytes sent, send replies back and close
 * the link. Frames have to run for callbacks to be seen, while the socket works in real time.
 */
#include "online/net/net_tcp_way.h"

#include "online/net/net_mgr.h"
#include "online/net/network_updater.h"
#include "support/engine_test.h"
#include "support/eventually.h"
#include "support/socket.h"

namespace velmo {
namespace {

using namespace UserCmd;

struct RoomConnection : EngineTest {
  RoomConnection() {
    // NetMgr owns the connection from here on; the raw pointer is just a way to reach it.
    NetMgr::Instance().PVPTcp.reset(room);
    room->identity = {7, "token"};
    // Long enough that no second heartbeat mixes with the bytes that the tests expect.
    room->heartSeconds = 1000;
    bool connected = false;
    room->CheckConnectNet("127.0.0.1", listener.Port(), [&] { connected = true; });
    EXPECT_TRUE(Soon([&] { return connected; }));
    peer.emplace(listener.Accept());
  }

  // With the clock stopped, since the socket takes real time.
  bool Soon(const std::function<bool()>& condition) {
    const double frameSeconds = std::exchange(host.frameSeconds, 0);
    const bool held = Eventually([&] {
      RunFrames();
      return condition();
    });
    host.frameSeconds = frameSeconds;
    return held;
  }

  void ExpectSent(const auto&... messages) {
    const std::string expected = (WriteRequest(room->identity, messages) + ...);
    std::string bytes;
    while (bytes.size() < expected.size()) bytes += peer->Receive();
    // Compares order and content, and any surplus bytes received along with the expected ones fail
    // too.
    EXPECT_EQ(bytes, expected);
  }

  NetworkUpdater& net = SceneObject::Create("Game").Add<NetworkUpdater>();
  NetPVPTcp* room = new NetPVPTcp(net);
  Socket listener = Socket::Listen();
  std::optional<Socket> peer;
};

TEST_F(RoomConnection, BeatsDispatchesAndLimitsWhatItSends) {
  RunFrames();
  // The second notice comes too soon after the first and is dropped, not queued: 1 and 3 arrive, 2
  // does not.
  for (const int spId : {1, 2}) room->LimitedSend(ReqNotice{spId});
  RunSeconds(1.1);
  room->LimitedSend(ReqNotice{3});
  ExpectSent(ReqHeartBeat{}, ReqNotice{1}, ReqNotice{3});

  NetSurveyMgr::Instance().IsOpen = true;
  std::vector<int> notices;
  room->RegHandle<RetNotice>([&](const RetNotice& notice) { notices.push_back(notice.NoticeId); });
  peer->Send(WriteReply(RetHasUUID{}) + WriteFrame(ReplyFrame{RetNotice::kCmd, "\x07"}) +
             WriteReply(RetNotice{5, ""}) + WriteReply(RetHeartBeat{9}));
  // The heartbeat reply was sent last, so its time shows that the replies before it have been
  // dealt with. The unreadable notice among them neither reaches the handler nor breaks the link.
  EXPECT_TRUE(Soon([&] { return net.RoomSrvNowTime == 9; }));
  EXPECT_THAT(notices, testing::ElementsAre(5));
  EXPECT_EQ(NetSurveyMgr::Instance().OnGetSurveyStreamByType(NetSurveyItemType::Tcp),
            "4097_1_22,4609_2_45,255745_1_22");
}

TEST_F(RoomConnection, ReportsALostLinkOnceAndReconnectsToSend) {
  int losses = 0;
  room->ListenClose([&] { ++losses; });
  RunFrames();
  peer.reset();
  ASSERT_TRUE(Eventually([&] { return !room->IsConnected(); }));
  // The loss is noticed without a frame but reported later: not within 50 frames, and once by 150.
  RunFrames(50);
  EXPECT_EQ(losses, 0);
  RunFrames(100);
  EXPECT_EQ(losses, 1);

  // Sending on a lost link reconnects, and the message goes out on the new connection.
  room->Send(ReqNotice{1});
  EXPECT_TRUE(Soon([&] { return room->IsConnected(); }));
  RunFrames(2);
  peer.emplace(listener.Accept());
  ExpectSent(ReqNotice{1});
}

}  // namespace
}  // namespace velmo
