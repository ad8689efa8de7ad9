#include "core/utility/transform_utilty.h"

namespace velmo::TransformUtilty {

void SetActive(SceneObject& object, bool active) {
  object.SetActive(active);
  if (active && !object.IsActive() && object.Parent()) SetActive(*object.Parent(), true);
}

void Reset(SceneObject& object, bool setLocal) {
  ResetPosition(object, setLocal);
  ResetScale(object);
  ResetEulerAngles(object, setLocal);
}

void ResetPosition(SceneObject& object, bool setLocal) { SetPos(object, Vec3(0), setLocal); }

void ResetScale(SceneObject& object) { object.SetLocalScale(Vec3(1)); }

void ResetEulerAngles(SceneObject& object, bool setLocal) { SetEulerAngles(object, Vec3(0), setLocal); }

void SetPos(SceneObject& object, Vec3 position, bool setLocal) {
  setLocal ? object.SetLocalPosition(position) : object.SetPosition(position);
}

void SetPosZ(SceneObject& object, float z, bool setLocal) {
  const Vec2 kept = setLocal ? object.LocalPosition() : object.Position();
  SetPos(object, Vec3(kept, z), setLocal);
}

void SetEulerAngles(SceneObject& object, Vec3 degrees, bool setLocal) {
  setLocal ? object.SetLocalEuler(degrees) : object.SetEuler(degrees);
}

}  // namespace velmo::TransformUtilty
