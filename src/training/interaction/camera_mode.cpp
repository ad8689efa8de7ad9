/*
 * Switches the camera between automatic and hand control by a stored setting, where 1 or a missing
 * value means automatic. A flip stores the new value before applying it, because ApplyCameraMode
 * reads the setting again.
 */
#include "training/interaction/camera_mode.h"

#include "character/camera/camera_manager.h"
#include "core/player_utility.h"

namespace velmo {
namespace {

bool IsAutomatic() { return PlayerUtility::GetInt(GlobalDefine::kAutoCameraPreKey, 1) == 1; }

}  // namespace

void ApplyCameraMode() {
  CameraManager& camera = *CameraManager::instance();
  IsAutomatic() ? camera.OpenCloseAutoCamera(true) : camera.OpenCloseHandCamera(true);
}

void FlipCameraMode() {
  PlayerUtility::SetInt(GlobalDefine::kAutoCameraPreKey, IsAutomatic() ? 0 : 1);
  ApplyCameraMode();
}

}  // namespace velmo
