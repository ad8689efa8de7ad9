#pragma once

namespace velmo {

enum class HeartStateType { Non, Normal, TimeOut, Disconnect };

// How a connection is doing, judged by the real seconds since its last heartbeat was answered.
class NetHeartState {
 public:
  void SetParam(double timeOutSec, double disconnectSec);
  void Start();
  void UpgradeTime();
  void Clear();

  HeartStateType State() const;
  double GetTimeOutSec() const;

 private:
  static constexpr double kDay = 86'400;

  bool m_started = false;
  double m_timeOutSec = kDay;
  double m_disconnectSec = kDay;
  double m_lastReply = 0;
};

}  // namespace velmo
