#pragma once

#include "engine/input/event.h"

namespace velmo {

class InputState;

// A device's own axes are right-handed: x to the right of its screen, y to the top, z out of it. Its attitude
// takes them to a world whose z is up, so a device that lies on its back has no rotation.

// The reading of a device whose back looks `pitch` degrees below the horizon and `heading` degrees to the
// right, and which feels `g` times its weight.
MotionEvent HeldAt(float pitch, float g, float heading = 0);

// How the device is held. Where no sensor reports, the arrow keys stand in: Up and Down tilt it for good and,
// while they are held, make it heavier and lighter; Left and Right turn it.
class DeviceMotion {
 public:
  Quat Attitude() const { return m_reading.attitude; }
  // In g, gravity included.
  Vec3 Acceleration() const { return m_reading.acceleration; }
  bool KeysStandIn() const { return m_keysStandIn; }

  // The engine's own call.
  void BeginFrame(const InputState& input);

 private:
  // A pair of opposite keys. However short, a press counts for long enough to make a stroke.
  struct Lever {
    Key less;
    Key more;
    float direction = 0;
    double pushedUntil = 0;

    float Read(const InputState& input);
  };

  void FollowKeys(const InputState& input);

  MotionEvent m_reading = HeldAt(0, 1);
  bool m_keysStandIn = true;
  double m_sensorHeardAt = 0;
  Lever m_lift{Key::Down, Key::Up};
  Lever m_turn{Key::Left, Key::Right};
  float m_pitch = 0;
  float m_heading = 0;
  float m_g = 1;
};

const DeviceMotion& Motion();

}  // namespace velmo
