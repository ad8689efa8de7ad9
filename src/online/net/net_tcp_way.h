#pragma once

#include "engine/scene/component.h"
#include "online/net/net_stream_way.h"
#include "online/sockets/net_tcp_client.h"

namespace velmo {

// A stream connection over TCP that keeps a heartbeat, and connects again when it has something to send.
class NetTcpWay : public NetStreamWay {
 public:
  using Action = std::function<void()>;

  ~NetTcpWay() override;

  // Calls back once connected, and gives up after four seconds. An attempt under way goes on, for this
  // caller.
  void CheckConnectNet(std::string ip, int port, Action callback);
  // Replaces what happens when the server has been gone for a moment.
  void ListenClose(Action action) { m_onClose = std::move(action); }
  void DisConnect(bool manual) override;

 protected:
  // The owner runs the connect routine. `onServerTime` gets what each heartbeat's reply says.
  NetTcpWay(Component& owner, std::function<void(int unixSeconds)> onServerTime);

  virtual void LostConnect();

 private:
  void Post(UserCmd::Cmd cmd, Body body) override;
  void UpdateMsgRec() override;
  void UpdateHeartSend() override;

  Routine TryConnect(std::string ip, int port);

  NetTCPClient m_tcp;
  Handle<Component> m_owner;
  RoutineId m_connecting{};
  std::string m_ip;
  int m_port = 0;
  Action m_onConnect;
  Action m_onClose = [this] { LostConnect(); };
  bool m_isLinkOk = false;
  int m_framesWithoutLink = 0;
};

class NetChatTcp final : public NetTcpWay {
 public:
  explicit NetChatTcp(Component& owner);

 private:
  void LostConnect() override;
};

// The connection to a room server.
class NetPVPTcp final : public NetTcpWay {
 public:
  explicit NetPVPTcp(Component& owner);

  // Drops the message if one of its kind has gone within the last second.
  template <class Message>
  void LimitedSend(Message message) {
    if (TakeTurn(Message::kCmd)) Send(std::move(message));
  }
  void CloseLimitedSendState(UserCmd::Cmd cmd) { m_lastSent.erase(cmd); }
  void ClearLimitedState() { m_lastSent.clear(); }

 private:
  bool TakeTurn(UserCmd::Cmd cmd);

  std::map<UserCmd::Cmd, double> m_lastSent;
};

}  // namespace velmo
