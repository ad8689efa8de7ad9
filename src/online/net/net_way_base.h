#pragma once

#include "data/messages/frames.h"
#include "engine/host/time.h"
#include "online/net/net_heart_state.h"

namespace velmo {

// A connection to a server, over any transport. Main thread only.
class ANetWayBase {
 public:
  ANetWayBase() = default;
  ANetWayBase(const ANetWayBase&) = delete;
  ANetWayBase& operator=(const ANetWayBase&) = delete;
  virtual ~ANetWayBase() = default;

  Identity identity;  // goes into every frame
  NetHeartState heart;
  double heartSeconds = 1;  // between two heartbeats

  // Once a frame.
  void Update() {
    UpdateMsgRec();
    UpdateHeartSend();
  }

  virtual bool IsConnected() const = 0;
  virtual void DisConnect(bool manual) = 0;
  // Disconnects, and forgets what was waiting to be sent.
  virtual void Clear() = 0;

 protected:
  virtual void UpdateMsgRec() {}
  virtual void UpdateHeartSend() {}

  void CaluNextSendHeartTime() { m_sendHeartTime = Time::Real() + heartSeconds; }
  bool IsHeartbeatDue() const { return Time::Real() >= m_sendHeartTime; }

 private:
  double m_sendHeartTime = 0;
};

}  // namespace velmo
