/*
 * Eases the object towards the device's attitude, which Target measures against the two reference
 * rotations that AttachGyro takes anew at each call.
 */
#include "character/gyro/gyro_controller.h"

#include <glm/ext/quaternion_common.hpp>

#include "engine/input/motion.h"
#include "engine/scene/fields.h"

namespace velmo {
namespace {

constexpr float kLowPassFilterFactor = 0.5f;

// From the device's right-handed frame to the scene's left-handed one.
Quat ConvertRotation(Quat q) { return {-q.w, q.x, q.y, -q.z}; }

// The turn about `axis` that takes `ahead` to where `facing` points; none when that is along the axis.
Quat Heading(Vec3 ahead, Vec3 facing, Vec3 axis) {
  // Both values shrink alike as `facing` nears the axis, so atan2 needs no unit vector. With ahead
  // +y, facing -x and axis +z they are 1 and 0: a turn of 90 degrees.
  const float sine = glm::dot(glm::cross(ahead, facing), axis);
  const float cosine = glm::dot(ahead, facing);
  if (std::hypot(sine, cosine) < 1e-4f) return kNoRotation;
  return AngleAxis(glm::degrees(std::atan2(sine, cosine)), axis);
}

}  // namespace

void GyroController::Describe(FieldList& fields) { fields.Add("VrCameraCorrect", VrCameraCorrect); }

void GyroController::AttachGyro() {
  m_gyroEnabled = true;
  const Quat baseOrientation = FromEuler({90, 0, 0});
  const Quat calibration = Heading({0, 1, 0}, Motion().Attitude() * Vec3(0, 0, -1), {0, 0, 1});
  // Products act from right to left, so in Target the attitude first loses its starting heading
  // and then the 90 degrees about x.
  m_referanceRotation = glm::inverse(baseOrientation) * glm::inverse(calibration);
  m_cameraBase = Heading(kForward, Object().Forward(), kUp);
}

void GyroController::OnEnable() {
  After(EndOfFrame(), [this] { CorrectCamera(); });
}

void GyroController::OnUpdate() {
  if (!m_gyroEnabled) return;
  // Halves the angle that is left at each frame: 40 degrees become 20, then 10.
  Object().SetLocalRotation(glm::slerp(Object().LocalRotation(), Target(), kLowPassFilterFactor));
}

Quat GyroController::Target() const {
  return m_cameraBase * ConvertRotation(m_referanceRotation * Motion().Attitude());
}

void GyroController::CorrectCamera() {
  // Takes the heading from Target, since the object's own rotation still lags behind it.
  if (VrCameraCorrect) VrCameraCorrect->SetLocalEuler({0, -ToEuler(Target()).y, 0});
}

}  // namespace velmo
