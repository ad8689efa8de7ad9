#pragma once

namespace velmo {

// The motion-sensor pages keep the camera automatic, or give it to the player, as the player last chose with
// the Return key.
void ApplyCameraMode();
void FlipCameraMode();

}  // namespace velmo
