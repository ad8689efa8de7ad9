#pragma once

#include "bake/head/face_pose.h"

// What lies on and behind the skin, for the right half of the face. Every pose of a feature has the same
// vertices in the same order; uv runs from 0 to 1 across it and down it.
namespace velmo::bake {

Surface EyeWhite(const HeadShape& head, const FacePose& pose);
Surface Iris(const HeadShape& head, const FacePose& pose);
Surface UpperLashes(const HeadShape& head, const FacePose& pose);
Surface LowerLashes(const HeadShape& head, const FacePose& pose);
// Hidden behind the lower lid until the pose has more tears than `size`, which counts from 0.
Surface Tear(const HeadShape& head, const FacePose& pose, int size);
Surface Brow(const HeadShape& head, const FacePose& pose);
Surface Nostril(const HeadShape& head, const FacePose& pose);
Surface UpperTeeth(const HeadShape& head, const FacePose& pose);
Surface LowerTeeth(const HeadShape& head, const FacePose& pose);
Surface Canine(const HeadShape& head, const FacePose& pose);
Surface Tongue(const HeadShape& head, const FacePose& pose);

}  // namespace velmo::bake
