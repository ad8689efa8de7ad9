#pragma once

#include "engine/scene/scene_object.h"

namespace velmo {

class Camera;

// `setLocal` chooses the pose relative to the parent over the pose in the world. Scale is always local.
namespace TransformUtilty {

enum class Part { Position, Scale, EulerAngles };
enum Coordinate { kX, kY, kZ };

// Activating also activates the ancestors that hide the object; deactivating touches nothing else.
void SetActive(SceneObject& object, bool active);

Vec3 Get(const SceneObject& object, Part part, bool local);
void Set(SceneObject& object, Part part, Vec3 value, bool setLocal);
void Set(SceneObject& object, Part part, Coordinate coordinate, float value, bool setLocal);
void Add(SceneObject& object, Part part, Coordinate coordinate, float amount, bool setLocal);
void SetPosZ(SceneObject& object, float z, bool setLocal);

void Reset(SceneObject& object, bool setLocal);
void ResetPosition(SceneObject& object, bool setLocal);
void ResetScale(SceneObject& object);
void ResetEulerAngles(SceneObject& object, bool setLocal);

// Between pixels of a camera's picture and places in the space of the object's parent, where z is dropped.
Vec2 ConvertScreenPosToLocalPos(const SceneObject& object, const Camera& camera, Vec2 pixel);
Vec2 ConvertLocalPosToScreen(const SceneObject& object, const Camera& camera, Vec3 localPosition);

}  // namespace TransformUtilty

}  // namespace velmo
