/*
 * Blends poses joint by joint and chains local transforms into model space, in the caller's
 * buffers.
 */
#include "engine/animation/pose.h"

namespace velmo {

void BlendPoses(std::span<Transform> pose, std::span<const Transform> other, float weight) {
  // `other` must have at least as many joints as `pose`.
  for (std::size_t i = 0; i < pose.size(); ++i) {
    pose[i] = {Lerp(pose[i].position, other[i].position, weight),
               Lerp(pose[i].rotation, other[i].rotation, weight),
               Lerp(pose[i].scale, other[i].scale, weight)};
  }
}

void ToModelSpace(std::span<const Transform> pose, std::span<const int> parents, std::span<Mat4> matrices) {
  for (std::size_t i = 0; i < pose.size(); ++i) {
    // Parents come first, so theirs is already in model space.
    matrices[i] = parents[i] < 0 ? pose[i].Matrix() : matrices[parents[i]] * pose[i].Matrix();
  }
}

}  // namespace velmo
