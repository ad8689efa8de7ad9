/*
 * Turns a drag on the Control into a shift of MoveT across the floor, relative to the camera's
 * facing.
 */
#include "character/camera/drag_move.h"

#include "engine/base/log.h"
#include "engine/scene/fields.h"
#include "engine/ui/controls/control.h"

namespace velmo {

void DragMove::Describe(FieldList& fields) {
  fields.Add("MoveT", MoveT);
  fields.Add("scale", scale);
  fields.Add("mainCamera", mainCamera);
}

void DragMove::OnCreate() {
  Object().Get<Control>()->onDrag = [this](Vec2 delta) { OnDrag(delta); };
}

void DragMove::OnDrag(Vec2 delta) {
  constexpr float kUnitsPerPixel = 0.01f;
  if (!MoveT) return Log::Error("不要逗我，没有指定滑动目标");
  if (!mainCamera) mainCamera = Camera::Main();
  // A drag of 100 pixels along x becomes -1 unit along the camera's own x.
  const Vec3 way = mainCamera->Object().Rotation() * Vec3(-delta.x, 0, delta.y) * kUnitsPerPixel;
  // The height that a pitched camera adds is dropped, so the object keeps its level.
  MoveT->SetPosition(MoveT->Position() + Vec3(way.x, 0, way.z) * scale);
}

}  // namespace velmo
