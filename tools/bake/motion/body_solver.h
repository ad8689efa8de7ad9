#pragma once

#include "bake/figure/skeleton.h"
#include "bake/motion/key_pose.h"

namespace velmo::bake {

// The point of the body that a pose's `at` places: the middle between two joints.
enum class Pin { Hips, Shoulders, Knees, Ankles };

// Works out the joints of a key pose. Hands and feet that are placed end exactly where they are told to, as
// long as they can reach.
class BodySolver {
 public:
  // The skeleton must outlive the solver.
  explicit BodySolver(const Skeleton& skeleton);

  // A local transform for every bone of the skeleton.
  std::vector<Transform> Solve(const KeyPose& pose, Pin pin) const;
  // The bones that it turns. The first, the hips, it also moves.
  const std::vector<int>& Joints() const { return m_joints; }

 private:
  const Skeleton& m_skeleton;
  std::vector<int> m_joints;
  std::vector<Vec3> m_rest;  // where the joints of the torso and of the right side are
};

}  // namespace velmo::bake
