/*
 * Opens a TCP link on demand and watches for its loss. Post sends at once over a healthy link;
 * otherwise it starts the TryConnect routine and leaves the message as the callback to run on
 * success. The routine runs on the owner component, and m_isLinkOk marks a link that was fully set
 * up.
 */
#include "online/net/net_tcp_way.h"

#include "core/debuger.h"
#include "online/net/network_updater.h"

namespace velmo {
namespace {

using namespace UserCmd;

constexpr float kConnectSeconds = 4;
constexpr int kFramesOfGrace = 50;
constexpr double kLimitSeconds = 1;

}  // namespace

NetTcpWay::NetTcpWay(Component& owner, std::function<void(int)> onServerTime)
    : NetStreamWay(m_tcp, NetSurveyItemType::Tcp), m_owner(owner) {
  // Does nothing, but keeps error replies from being logged as unregistered messages.
  RegHandle<RetError>([](const RetError&) {});
  RegHandle<RetHeartBeat>([this, onServerTime](const RetHeartBeat& reply) {
    onServerTime(reply.SysTime);
    heart.UpgradeTime();
  });
}

NetTcpWay::~NetTcpWay() {
  // The routine uses this object, so it must not outlive it; the owner may already be gone.
  if (m_owner) m_owner->StopRoutine(m_connecting);
}

void NetTcpWay::CheckConnectNet(std::string ip, int port, Action callback) {
  // Replaced even while a connection is being made, so only the latest callback runs; the address
  // given then is not used.
  m_onConnect = std::move(callback);
  if (!m_owner->IsRunning(m_connecting))
    m_connecting = m_owner->StartRoutine(TryConnect(std::move(ip), port));
}

Routine NetTcpWay::TryConnect(std::string ip, int port) {
  DisConnect(false);
  Debuger::LogError("---------Connect-------{0}:{1}", ip, port);
  co_await EndOfFrame();
  // Kept for Post, which reconnects to the same address.
  m_ip = ip;
  m_port = port;
  if (!m_tcp.Connect(ip, port)) co_return;
  // Waits up to four seconds of frame time for the socket to open, then closes it.
  for (float left = kConnectSeconds; !IsConnected(); left -= Time::Delta()) {
    if (left <= 0) co_return DisConnect(false);
    co_await NextFrame();
  }
  co_await NextFrame();
  m_isLinkOk = true;
  // Before the callback, because Post drops messages while the state is Non.
  heart.Start();
  if (const Action callback = std::exchange(m_onConnect, {})) callback();
}

void NetTcpWay::DisConnect(bool manual) {
  m_isLinkOk = false;
  // Each new link starts with the full grace.
  m_framesWithoutLink = 0;
  NetStreamWay::DisConnect(manual);
}

void NetTcpWay::Post(Cmd cmd, Body body) {
  if (cmd != ReqHeartBeat::kCmd)
    Debuger::Log("C-------->S 聊天服务器客户端发送 = {0}", static_cast<int>(cmd));
  const HeartStateType state = heart.State();
  // Before the first connection, or after too long a silence, messages are dropped rather than
  // made to reconnect.
  if (state == HeartStateType::Non || state == HeartStateType::Disconnect) return;
  if (state == HeartStateType::Normal && IsConnected()) return NetStreamWay::Post(cmd, std::move(body));
  // The base's Post is called directly, without a second look at the state. Only one message can
  // wait: a later one takes its place.
  CheckConnectNet(m_ip, m_port, [=, this] { NetStreamWay::Post(cmd, body); });
}

void NetTcpWay::UpdateMsgRec() {
  NetStreamWay::UpdateMsgRec();
  // Frames without a connection count only once the link was up. The first 50 are tolerated, and
  // the 51st closes it.
  if (!m_isLinkOk || IsConnected() || ++m_framesWithoutLink <= kFramesOfGrace) return;
  // Lowers m_isLinkOk before m_onClose runs, so one loss is reported once.
  DisConnect(false);
  m_onClose();
}

void NetTcpWay::UpdateHeartSend() {
  // A heartbeat must not take the place of a message that waits for the connection.
  if (!IsHeartbeatDue() || m_owner->IsRunning(m_connecting)) return;
  // Passes through Post, so in TimeOut or with the socket down a due heartbeat itself starts the
  // reconnect.
  Send(ReqHeartBeat{});
  CaluNextSendHeartTime();
}

void NetTcpWay::LostConnect() {
  DisConnect(true);
  // Stops all of the owner's routines, not just the connecting one.
  m_owner->StopAllRoutines();
}

NetChatTcp::NetChatTcp(Component& owner)
    : NetTcpWay(owner, [](int time) { NetworkUpdater::instance()->ChatSrvNowTime = time; }) {}

void NetChatTcp::LostConnect() {
  Debuger::LogError("-------------LostConnect-------------");
  NetTcpWay::LostConnect();
}

NetPVPTcp::NetPVPTcp(Component& owner)
    : NetTcpWay(owner, [](int time) { NetworkUpdater::instance()->RoomSrvNowTime = time; }) {}

bool NetPVPTcp::TakeTurn(Cmd cmd) {
  Debuger::Log("C-------->S 客户端发送 = {0}", static_cast<int>(cmd));
  // Limits each command by itself: sent at 10.0 seconds, it is refused at 10.6 and passes at 11.0,
  // as a refusal does not move the time. The `contains` test lets a first send through even in the
  // first second of the clock.
  if (m_lastSent.contains(cmd) && Time::Real() - m_lastSent[cmd] < kLimitSeconds) return false;
  Debuger::Log("C-------->S 确认客户端发送 = {0}", static_cast<int>(cmd));
  m_lastSent[cmd] = Time::Real();
  return true;
}

}  // namespace velmo
