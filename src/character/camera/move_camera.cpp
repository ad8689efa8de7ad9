/*
 * Slides a centre point along the camera's own axes by mouse or two-finger drags, or pins it to
 * another object. Nothing moves until OpenClose has opened it.
 */
#include "character/camera/move_camera.h"

#include "engine/host/time.h"
#include "engine/scene/fields.h"

namespace velmo {

void MoveCamera::Describe(FieldList& fields) {
  fields.Add("MoveCameraTrans", MoveCameraTrans);
  fields.Add("CenterPointTrans", CenterPointTrans);
  fields.Add("sensitivity", sensitivity);
  fields.Add("boxMin", boxMin);
  fields.Add("boxMax", boxMax);
}

void MoveCamera::OpenClose(bool isOpen) {
  m_open = isOpen;
  m_mouse.Restart();
}

void MoveCamera::OnUpdate() {
  if (!m_open) return;
  if (controlState == ControlState::Follow) {
    // The box does not limit a followed position, only a panned one.
    if (pointParent) CenterPointTrans->SetPosition(pointParent->Position());
    return;
  }
  if (const auto drag = m_mouse.Take()) Pan(*drag);
  if (const auto drag = TwoFingerDrag()) Pan(*drag);
}

void MoveCamera::Pan(Vec2 pixels) {
  // The minus moves the point against the drag: 100 pixels at sensitivity 0.1 and a delta of 0.02
  // make 0.2 units the other way.
  const Vec3 step = MoveCameraTrans->Rotation() * Vec3(pixels * (-sensitivity * Time::Delta()), 0);
  CenterPointTrans->SetPosition(glm::clamp(CenterPointTrans->Position() + step, boxMin, boxMax));
}

}  // namespace velmo
