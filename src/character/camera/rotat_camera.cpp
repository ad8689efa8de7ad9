/*
 * Turns an object towards a target angle that drags push along. Turn adds to the target, SetTarget
 * limits it, and Approach carries it to the object in the same update. Drags count only while
 * open, and opening reads the target from the object.
 */
#include "character/camera/rotat_camera.h"

#include "engine/host/time.h"
#include "engine/scene/fields.h"

namespace velmo {

void RotatCamera::Describe(FieldList& fields) {
  fields.Add("RotatCameraTrans", RotatCameraTrans);
  fields.Add("UpLimit", UpLimit);
  fields.Add("DowmLimit", DowmLimit);
  fields.Add("direction", direction);
  fields.Add("sensitivity", sensitivity);
  fields.Add("speed", speed);
  fields.Add("isLerp", isLerp);
}

void RotatCamera::OpenClose(bool isOpen) {
  m_open = isOpen;
  if (!isOpen) return;
  m_target = RotatCameraTrans->LocalEuler();
  m_mouse.Restart();
}

void RotatCamera::SetTarget(Vec3 localAngles) {
  // The pitch is made signed before it is limited: 350 degrees means -10, but would clamp to 40 as
  // it stands.
  m_target = {glm::clamp(SignedDegrees(localAngles.x), DowmLimit, UpLimit), localAngles.y, 0};
  m_rotating = true;
}

void RotatCamera::OnUpdate() {
  if (!m_open) return;
  if (const auto drag = m_mouse.Take()) Turn(*drag);
  if (const auto drag = OneFingerDrag()) Turn(*drag);
  if (m_rotating) Approach();
}

void RotatCamera::Turn(Vec2 pixels) {
  const Vec3 turn = Vec3(-pixels.y, pixels.x, 0) * (direction * sensitivity);
  SetTarget(ToEuler(FromEuler(m_target) * FromEuler(turn)));
}

void RotatCamera::Approach() {
  const Quat now = RotatCameraTrans->LocalRotation();
  const Quat target = FromEuler(m_target);
  // Without isLerp, or within 0.01 of the target, the flag falls and the target is set exactly, so
  // the easing comes to an end.
  m_rotating = isLerp && Angle(now, target) >= 0.01f;
  const Vec3 angles = m_rotating ? ToEuler(Lerp(now, target, speed * Time::Delta())) : m_target;
  // Blending two rotations can bring in some roll, which is dropped here.
  RotatCameraTrans->SetLocalEuler({angles.x, angles.y, 0});
}

}  // namespace velmo
