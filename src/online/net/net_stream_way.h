#pragma once

#include <functional>
#include <map>

#include "online/net/net_survey_mgr.h"
#include "online/net/net_way_base.h"
#include "online/sockets/socket_client.h"

namespace velmo {

// A connection that stays open, and on which the server may speak at any time. This game opens none.
class NetStreamWay : public ANetWayBase {
 public:
  // Replaces the handler of that message, which runs in the connection's update.
  template <class Message>
  void RegHandle(std::function<void(const Message&)> handler) {
    m_handlers[Message::kCmd] = [handler = std::move(handler)](std::string_view body) {
      handler(UserCmd::Deserialize<Message>(body));
    };
  }

  template <class Message>
  void Send(Message message) {
    Post(Message::kCmd, [message = std::move(message)] { return UserCmd::Serialize(message); });
  }

  bool IsConnected() const override { return m_client.IsConnected(); }
  void DisConnect(bool) override { m_client.Close(); }
  void Clear() override;

 protected:
  using Body = std::function<std::string()>;

  // The client is the subclass's member, and is not touched before that has been made.
  NetStreamWay(SocketClient& client, NetSurveyItemType transport)
      : m_client(client), m_transport(transport) {}

  virtual void Post(UserCmd::Cmd cmd, Body body);
  void UpdateMsgRec() override;

 private:
  void Dispatch(const ReplyFrame& frame);

  SocketClient& m_client;
  NetSurveyItemType m_transport;
  std::map<UserCmd::Cmd, std::function<void(std::string_view body)>> m_handlers;
};

}  // namespace velmo
