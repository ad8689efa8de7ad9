#pragma once

#include "engine/scene/scene_object.h"

// `setLocal` chooses the pose relative to the parent over the pose in the world.
namespace velmo::TransformUtilty {

// Activating also activates the ancestors that hide the object; deactivating touches nothing else.
void SetActive(SceneObject& object, bool active);

void Reset(SceneObject& object, bool setLocal);
void ResetPosition(SceneObject& object, bool setLocal);
void ResetScale(SceneObject& object);
void ResetEulerAngles(SceneObject& object, bool setLocal);

void SetPos(SceneObject& object, Vec3 position, bool setLocal);
void SetPosZ(SceneObject& object, float z, bool setLocal);
void SetEulerAngles(SceneObject& object, Vec3 degrees, bool setLocal);

}  // namespace velmo::TransformUtilty
