/*
 * Turns RotateT by the drag within the pitch limits, and eases it back to the unturned pose while
 * m_turningZero is set.
 */
#include "character/camera/drag_rotate.h"

#include "engine/host/time.h"
#include "engine/scene/fields.h"
#include "engine/ui/controls/control.h"

namespace velmo {

void DragRotate::Describe(FieldList& fields) {
  fields.Add("RotateT", RotateT);
  fields.Add("UpLimit", UpLimit);
  fields.Add("DowmLimit", DowmLimit);
  fields.Add("direction", direction);
  fields.Add("speed", speed);
}

void DragRotate::OnCreate() {
  Object().Get<Control>()->onDrag = [this](Vec2 delta) { OnDrag(delta); };
}

void DragRotate::ActiveOrStopDrag(bool isActive) { Object().Get<Control>()->SetEnabled(isActive); }

void DragRotate::OnDrag(Vec2 delta) {
  constexpr float kDegreesPerPixel = 1.0f / 3;
  // With direction 1, 30 pixels along x give 10 degrees of yaw.
  const Vec3 turn = Vec3(-delta.y, delta.x, 0) * (direction * kDegreesPerPixel);
  const Vec3 angles = ToEuler(RotateT->Rotation() * FromEuler(turn));
  // A pitch of 350 has to count as -10, or the clamp would pull it to UpLimit. Roll is reset to
  // zero.
  RotateT->SetEuler({glm::clamp(SignedDegrees(angles.x), -DowmLimit, UpLimit), angles.y, 0});
}

void DragRotate::OnUpdate() {
  // The return ends once the model faces within one degree of the front.
  m_turningZero = m_turningZero && Angle(RotateT->Forward(), kForward) >= 1;
  if (m_turningZero) RotateT->SetRotation(Lerp(RotateT->Rotation(), kNoRotation, speed * Time::Delta()));
}

}  // namespace velmo
