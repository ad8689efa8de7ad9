/*
 * Integrates the turn rate into an attitude and pulls its tilt towards gravity, which says nothing
 * about heading.
 */
#include "engine/input/attitude_filter.h"

#include <utility>

namespace velmo {
namespace {

constexpr float kGravity = 9.80665f;
constexpr float kCorrectionSeconds = 0.4f;

}  // namespace

void AttitudeFilter::TakeForce(Vec3 force) {
  m_reading.acceleration = -force / kGravity;
  // The first sample sets the tilt at once instead of easing into it.
  if (!std::exchange(m_hasReadings, true)) m_reading.attitude = Correction();
}

MotionEvent AttitudeFilter::Advance(float seconds) {
  Quat& attitude = m_reading.attitude;
  if (const float speed = glm::length(m_turn); speed > 0) {
    attitude = attitude * AngleAxis(glm::degrees(speed * seconds), m_turn / speed);
  }
  // A step of 0.02 s asks for 0.02 / 0.4 = 5 % of the correction.
  attitude = glm::normalize(Lerp(kNoRotation, Correction(), seconds / kCorrectionSeconds) * attitude);
  return m_reading;
}

Quat AttitudeFilter::Correction() const {
  return FromToRotation(m_reading.attitude * m_reading.acceleration, {0, 0, -1});
}

}  // namespace velmo
