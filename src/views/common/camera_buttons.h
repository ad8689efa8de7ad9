#pragma once

#include "engine/scene/scene_object.h"

// The three buttons with which a page hands the camera to the player, and what they stand at. `page` is the
// object of a page that holds the template "Prefabs/Widgets/CameraButtons".
namespace velmo::ViewCommonElement {

inline constexpr char kAutoHandCameraBtn[] = "ControlCameraBtn";
inline constexpr char kFollowCameraBtn[] = "ControlPointBtn";
inline constexpr char kSwitchCameraBtn[] = "SwitchlPointBtn";

// False from the player's asking for the camera until the next AutoCameraReset.
bool IsAutoCamera();

void AutoCameraReset(const SceneObject& page);
void HandCameraReset(const SceneObject& page);

void OnAutoHandCameraBtn(const SceneObject& page);
// The hand camera stays on the body point, or moves freely again.
void OnFollowCameraBtn(const SceneObject& page);
// On to the next body point.
void OnSwitchCameraBtn(const SceneObject& page);

// Gives the player the camera when the glide that is under way ends, unless the page thinks better of it.
void RotateOnArrival();
void CancelRotateOnArrival();

// Glides to another of the exercise's poses, if it has one and the glide has the camera.
void RandomCamera(int sportId);

// How many tips the coach has recorded for the exercise, from 0 to 10: its stem + "Tip", then "Tip2", "Tip3"
// and on, up to the first that is missing.
int TipNumber(int coachId, int sportId);

}  // namespace velmo::ViewCommonElement
