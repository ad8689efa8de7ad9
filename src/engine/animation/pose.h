#pragma once

#include <span>

#include "engine/base/math.h"

// A pose is one local transform for each joint. Nothing here allocates or looks at the scene.
namespace velmo {

// Moves `pose` toward `other`: not at all with a weight of 0, all the way with 1.
void BlendPoses(std::span<Transform> pose, std::span<const Transform> other, float weight);

// A joint's parent comes before it; a root's parent is negative.
void ToModelSpace(std::span<const Transform> pose, std::span<const int> parents, std::span<Mat4> matrices);

}  // namespace velmo
