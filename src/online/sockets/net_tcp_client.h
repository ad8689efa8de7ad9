#pragma once

#include <memory>

#include "online/sockets/socket_client.h"

namespace velmo {

class NetTCPClient final : public SocketClient {
 public:
  NetTCPClient();
  ~NetTCPClient() override;

  // Begins to connect, unless it is connected. False if `ip` is no IPv4 address.
  bool Connect(const std::string& ip, int port);

  bool IsConnected() const override;
  void Send(std::string frame) override;
  std::vector<NetPacketRecv> TakeReceived() override;
  void Close() override;

 private:
  class Link;
  std::unique_ptr<Link> m_link;
};

}  // namespace velmo
