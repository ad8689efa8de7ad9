/*
 * Switches the rig between the glide and the hand controls, where opening one closes the other.
 * Both Change methods open the glide first, because it ignores a new target while inactive.
 */
#include "character/camera/camera_manager.h"

#include "character/camera/rotat_camera.h"
#include "character/camera/zoom_camera.h"

namespace velmo {

void CameraManager::OpenCloseAutoCamera(bool isOpen) {
  Glide().OpenClose(isOpen);
  if (!isOpen) return;
  OpenCloseHandCamera(false);
  Object().Get<MoveCamera>()->controlState = MoveCamera::ControlState::Pan;
}

void CameraManager::OpenCloseHandCamera(bool isOpen) {
  Object().Get<ZoomCamera>()->OpenClose(isOpen);
  Object().Get<RotatCamera>()->OpenClose(isOpen);
  Object().Get<MoveCamera>()->OpenClose(isOpen);
  // Done on opening alone: OpenCloseAutoCamera(true) calls this with false just after it has
  // opened the glide, which must stay open.
  if (isOpen) Glide().OpenClose(false);
}

void CameraManager::Change(float px, float py, float pz, float ax, float ay, float az, float cz) {
  OpenCloseAutoCamera(true);
  Glide().Change(px, py, pz, ax, ay, az, cz);
}

void CameraManager::Change(Vec3 pointPosition) {
  OpenCloseAutoCamera(true);
  Glide().Change(pointPosition);
}

void CameraManager::PointControlState(MoveCamera::ControlState state, Handle<SceneObject> parent) {
  MoveCamera& mover = *Object().Get<MoveCamera>();
  mover.controlState = state;
  mover.pointParent = parent;
}

}  // namespace velmo
