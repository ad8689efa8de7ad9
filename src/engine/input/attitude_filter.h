#pragma once

#include "engine/input/event.h"

namespace velmo {

// Works out a device's attitude from its raw sensors, in the device's own axes: the gyroscope gives the quick
// turns, and gravity slowly corrects their drift.
class AttitudeFilter {
 public:
  void TakeTurn(Vec3 radiansPerSecond) { m_turn = radiansPerSecond; }
  // As accelerometers report it, in m/s², pointing up at rest.
  void TakeForce(Vec3 force);

  bool HasReadings() const { return m_hasReadings; }
  MotionEvent Advance(float seconds);

 private:
  // The turn that would make the attitude agree with gravity.
  Quat Correction() const;

  Vec3 m_turn{0};
  MotionEvent m_reading;
  bool m_hasReadings = false;
};

}  // namespace velmo
