#include "engine/input/motion.h"

#include <algorithm>
#include <glm/ext/quaternion_common.hpp>

#include "engine/host/time.h"
#include "engine/input/input.h"
#include "engine/service.h"

namespace velmo {
namespace {

constexpr double kShortestStroke = 0.3;  // seconds
constexpr double kSensorSilence = 1;     // seconds, after which an arrow key takes over again
constexpr float kTiltSpeed = 200;        // degrees a second
constexpr float kTurnSpeed = 45;
constexpr float kSteepestTilt = 80;
constexpr float kStrokeWeight = 0.5f;  // g, more or less than at rest
constexpr float kWeightSpeed = 3;      // g a second

}  // namespace

MotionEvent HeldAt(float pitch, float g, float heading) {
  const Quat attitude = AngleAxis(-heading, {0, 0, 1}) * AngleAxis(90 - pitch, {1, 0, 0});
  return {attitude, glm::conjugate(attitude) * Vec3(0, 0, -g)};
}

const DeviceMotion& Motion() { return Service<DeviceMotion>(); }

void DeviceMotion::BeginFrame(const InputState& input) {
  for (const HostEvent& event : input.Events()) {
    const auto* const reading = std::get_if<MotionEvent>(&event);
    if (!reading) continue;
    m_reading = *reading;
    m_keysStandIn = false;
    m_sensorHeardAt = Time::Real();
  }
  FollowKeys(input);
}

void DeviceMotion::FollowKeys(const InputState& input) {
  const float lift = m_lift.Read(input);
  const float turn = m_turn.Read(input);
  if ((lift != 0 || turn != 0) && Time::Real() - m_sensorHeardAt > kSensorSilence) m_keysStandIn = true;
  if (!m_keysStandIn) return;

  const float seconds = Time::RealDelta();
  m_pitch = std::clamp(m_pitch + lift * kTiltSpeed * seconds, -kSteepestTilt, kSteepestTilt);
  m_heading += turn * kTurnSpeed * seconds;
  m_g += std::clamp(1 + lift * kStrokeWeight - m_g, -kWeightSpeed * seconds, kWeightSpeed * seconds);
  m_reading = HeldAt(m_pitch, m_g, m_heading);
}

// A tap pushes for exactly the shortest stroke, counted from the start of the frame that heard it, so that
// taps up and down cancel out however the stroke falls on the frames. The last frame of it pushes in part.
float DeviceMotion::Lever::Read(const InputState& input) {
  const double frameStart = Time::Real() - Time::RealDelta();
  if (input.WentDown(less) || input.WentDown(more)) {
    direction = input.WentDown(more) ? 1 : -1;
    pushedUntil = frameStart + kShortestStroke;
  }
  if (Time::Real() <= pushedUntil) return direction;
  const float held = static_cast<float>(input.IsHeld(more) - input.IsHeld(less));
  const float pushed = frameStart < pushedUntil && Time::RealDelta() > 0
                           ? static_cast<float>((pushedUntil - frameStart) / Time::RealDelta())
                           : 0;
  const float tapped = held == 0 ? direction * pushed : held;
  direction = held;
  return tapped;
}

}  // namespace velmo
