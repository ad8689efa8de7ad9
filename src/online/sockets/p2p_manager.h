#pragma once

#include <functional>
#include <memory>

#include "online/sockets/p2p_stream.h"

namespace velmo {

// Exchanges datagrams with other devices on the local network. It receives on a thread of its own; all calls
// come from one other thread.
class P2PManager {
 public:
  struct Endpoint {
    std::string ip;
    int port = 0;
  };
  using Handler = std::function<void(P2PProtocal protocal, P2PReadStream& payload, const Endpoint& sender)>;

  P2PManager();
  ~P2PManager();

  int DefaultPort = 7410;
  Handler onMessage;

  // Listens on the first free one of the thousand ports from the default on.
  void Init();
  void StopListen();
  // 0 unless it listens.
  int Port() const;
  // Hands out what has arrived. A datagram ends where its handler reads beyond it.
  void Update();

  void SendMessage(const P2PWriteStream& stream, const Endpoint& to);
  // To the default port and the two after it.
  void SendMessageToAllDevice(const P2PWriteStream& stream);
  int GetImportantMessageId() { return ++m_importantMessageId; }

 private:
  class Listener;
  std::unique_ptr<Listener> m_listener;
  int m_importantMessageId = 0;
};

}  // namespace velmo
