#pragma once

#include "character/camera/camera_lerp_change.h"
#include "character/camera/move_camera.h"
#include "core/scene_singleton.h"

namespace velmo {

// The camera hangs behind a pivot: the pivot's pose says what is looked at and from which side, the camera's
// local z from how far. This sits on the pivot and hands the rig either to the glide or to the player.
class CameraManager : public SceneSingleton<CameraManager> {
 public:
  // Handing the rig back to the glide does not restart one that has ended.
  void OpenCloseAutoCamera(bool isOpen);
  void OpenCloseHandCamera(bool isOpen);

  // Take the rig from the player and glide: to a pose, or to a place with angles and distance kept.
  void Change(float px, float py, float pz, float ax, float ay, float az, float cz);
  void Change(Vec3 pointPosition);
  // Leaves the player's hand alone. False when the glide has that target already.
  bool Change(const CameraFloatData& pose) { return Glide().Change(pose); }

  void PointControlState(MoveCamera::ControlState state, Handle<SceneObject> parent);

  CameraLerpChange& Glide() const { return *Object().Get<CameraLerpChange>(); }
};

}  // namespace velmo
