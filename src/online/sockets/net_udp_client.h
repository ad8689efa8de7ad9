#pragma once

#include <memory>

#include "online/sockets/socket_client.h"

namespace velmo {

// Reliable and ordered, over ENet.
class NetUDPClient final : public SocketClient {
 public:
  NetUDPClient();
  ~NetUDPClient() override;

  // Begins a new connection; the server is told the conversation id. False if `ip` is no IPv4 address.
  bool Connect(const std::string& ip, int port, std::uint32_t conv);

  bool IsConnected() const override;
  void Send(std::string frame) override;
  std::vector<NetPacketRecv> TakeReceived() override;
  void Close() override;

 private:
  class Link;
  std::unique_ptr<Link> m_link;
};

}  // namespace velmo
