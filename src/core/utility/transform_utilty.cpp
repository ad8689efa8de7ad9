/*
 * Reads and writes an object's position, scale and angles, switches objects on together with their
 * ancestors, and converts between camera pixels and the space of an object's parent. The calls for
 * a single coordinate go through the Get and Set of the whole vector, where part and space are
 * chosen. Both conversions pass through world space and need the parent only to enter or leave it.
 */
#include "core/utility/transform_utilty.h"

#include "engine/render/camera.h"

namespace velmo::TransformUtilty {

void SetActive(SceneObject& object, bool active) {
  object.SetActive(active);
  // An object that is still inactive after its own switch is on has an ancestor that is off, so
  // the call climbs. It stops at the first ancestor that is active in the scene, or at the root.
  if (active && !object.IsActive() && object.Parent()) SetActive(*object.Parent(), true);
}

Vec3 Get(const SceneObject& object, Part part, bool local) {
  if (part == Part::Scale) return object.LocalScale();
  if (part == Part::Position) return local ? object.LocalPosition() : object.Position();
  return local ? object.LocalEuler() : object.Euler();
}

void Set(SceneObject& object, Part part, Vec3 value, bool setLocal) {
  if (part == Part::Scale) return object.SetLocalScale(value);
  if (part == Part::Position) return setLocal ? object.SetLocalPosition(value) : object.SetPosition(value);
  return setLocal ? object.SetLocalEuler(value) : object.SetEuler(value);
}

void Set(SceneObject& object, Part part, Coordinate coordinate, float value, bool setLocal) {
  // The other two coordinates are read in the same space as they are written back; mixing the
  // spaces would move them too.
  Vec3 whole = Get(object, part, setLocal);
  whole[coordinate] = value;
  Set(object, part, whole, setLocal);
}

void Add(SceneObject& object, Part part, Coordinate coordinate, float amount, bool setLocal) {
  // With a local position of (1, 2, 3), adding 5 to kY writes 7 and leaves (1, 7, 3).
  Set(object, part, coordinate, Get(object, part, setLocal)[coordinate] + amount, setLocal);
}

void SetPosZ(SceneObject& object, float z, bool setLocal) { Set(object, Part::Position, kZ, z, setLocal); }

void Reset(SceneObject& object, bool setLocal) {
  ResetPosition(object, setLocal);
  ResetScale(object);
  ResetEulerAngles(object, setLocal);
}

void ResetPosition(SceneObject& object, bool setLocal) { Set(object, Part::Position, Vec3(0), setLocal); }

void ResetScale(SceneObject& object) { object.SetLocalScale(Vec3(1)); }

void ResetEulerAngles(SceneObject& object, bool setLocal) {
  Set(object, Part::EulerAngles, Vec3(0), setLocal);
}

// The pixel is taken at the object's own distance from the camera.
Vec2 ConvertScreenPosToLocalPos(const SceneObject& object, const Camera& camera, Vec2 pixel) {
  const Ray ray = camera.ScreenPointToRay(pixel);
  const Vec3 ahead = camera.Object().Forward();
  // Depth along the camera's forward axis, divided by how much of it one unit of the ray covers.
  // An object 10 ahead and a ray with a dot product of 0.8 give 12.5, so the point lies in the
  // object's plane facing the camera, not on a sphere around the camera.
  const float distance = glm::dot(object.Position() - ray.origin, ahead) / glm::dot(ray.direction, ahead);
  const Vec3 point = ray.origin + ray.direction * distance;
  return object.Parent() ? object.Parent()->ToLocal(point) : point;
}

Vec2 ConvertLocalPosToScreen(const SceneObject& object, const Camera& camera, Vec3 localPosition) {
  const Vec3 point = object.Parent() ? object.Parent()->ToWorld(localPosition) : localPosition;
  // The viewport position is a fraction of the picture: (0.5, 0.5) at 1920 by 1080 pixels gives
  // (960, 540).
  return Vec2(camera.WorldToViewport(point)) * Vec2(camera.PixelSize());
}

}  // namespace velmo::TransformUtilty
