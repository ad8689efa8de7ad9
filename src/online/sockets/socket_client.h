#pragma once

#include <vector>

#include "online/sockets/stream_frames.h"

namespace velmo {

// A connection that sends and receives on a thread of its own, which ends with it. All calls come from one
// other thread, and none waits for the network.
class SocketClient {
 public:
  virtual ~SocketClient() = default;

  // Until either side closes, or the server sends what cannot be a frame.
  virtual bool IsConnected() const = 0;
  // Dropped unless connected.
  virtual void Send(std::string frame) = 0;
  virtual std::vector<NetPacketRecv> TakeReceived() = 0;
  virtual void Close() = 0;
};

}  // namespace velmo
