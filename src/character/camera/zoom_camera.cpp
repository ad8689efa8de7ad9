/*
 * Moves an object along its local z towards a target that the wheel and the pinch push. Zoom adds
 * to the target, SetTarget limits it, and Approach eases or jumps there, but only while open.
 */
#include "character/camera/zoom_camera.h"

#include "character/camera/gestures.h"
#include "engine/host/time.h"
#include "engine/input/input.h"
#include "engine/scene/fields.h"

namespace velmo {

void ZoomCamera::Describe(FieldList& fields) {
  fields.Add("ZoomCameraTrans", ZoomCameraTrans);
  fields.Add("CLoseLimit", CLoseLimit);
  fields.Add("FarLimit", FarLimit);
  fields.Add("direction", direction);
  fields.Add("sensitivity", sensitivity);
  fields.Add("speed", speed);
  fields.Add("isLerp", isLerp);
}

void ZoomCamera::OpenClose(bool isOpen) {
  m_open = isOpen;
  if (isOpen) m_target = ZoomCameraTrans->LocalPosition().z;
}

void ZoomCamera::SetTarget(float localZ) {
  // The far limit is the lower bound, because further away is a smaller z: -7 becomes -5.
  m_target = glm::clamp(localZ, FarLimit, CLoseLimit);
  m_zooming = true;
}

void ZoomCamera::OnUpdate() {
  if (!m_open) return;
  if (const float notches = Input().Wheel().y; notches != 0) Zoom(notches * 0.1f);
  if (const auto pinch = Pinch()) Zoom(*pinch * 0.001f);
  if (m_zooming) Approach();
}

void ZoomCamera::Zoom(float amount) {
  // During an easing the amount adds to the target, so quick notches add up: two from -3 aim at
  // -2.8. At rest it starts from the object, which may have been moved since.
  SetTarget((m_zooming ? m_target : ZoomCameraTrans->LocalPosition().z) + amount * sensitivity * direction);
}

void ZoomCamera::Approach() {
  Vec3 position = ZoomCameraTrans->LocalPosition();
  // The last 0.01 is jumped, which ends the easing.
  m_zooming = isLerp && std::abs(position.z - m_target) >= 0.01f;
  position.z = m_zooming ? Lerp(position.z, m_target, speed * Time::Delta()) : m_target;
  ZoomCameraTrans->SetLocalPosition(position);
}

}  // namespace velmo
