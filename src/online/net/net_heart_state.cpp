/*
 * Works out the state from one timestamp whenever it is asked, so nothing has to tick between
 * replies.
 */
#include "online/net/net_heart_state.h"

#include "engine/host/time.h"

namespace velmo {

void NetHeartState::SetParam(double timeOutSec, double disconnectSec) {
  m_timeOutSec = timeOutSec;
  m_disconnectSec = disconnectSec;
}

void NetHeartState::Start() {
  m_started = true;
  UpgradeTime();
}

void NetHeartState::UpgradeTime() { m_lastReply = Time::Real(); }

void NetHeartState::Clear() {
  m_started = false;
  UpgradeTime();
}

// The longer limit is tested first. With limits of 10 and 30 seconds, 12 seconds of silence give
// TimeOut and 30 give Disconnect.
HeartStateType NetHeartState::State() const {
  if (!m_started) return HeartStateType::Non;
  if (GetTimeOutSec() >= m_disconnectSec) return HeartStateType::Disconnect;
  return GetTimeOutSec() >= m_timeOutSec ? HeartStateType::TimeOut : HeartStateType::Normal;
}

double NetHeartState::GetTimeOutSec() const { return Time::Real() - m_lastReply; }

}  // namespace velmo
