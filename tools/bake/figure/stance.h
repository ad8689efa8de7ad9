#pragma once

#include "bake/figure/skeleton.h"

namespace velmo::bake {

// The pose in which bodies are modelled: arms half lowered, legs and fingers apart. It lies midway between
// the poses that they will take, and keeps each limb clear of the next.
class Stance {
 public:
  explicit Stance(Skeleton skeleton);

  const Skeleton& Rest() const { return m_skeleton; }
  // For each bone, in the figure's space.
  const std::vector<Mat4>& Matrices() const { return m_matrices; }
  const Mat4& operator[](std::string_view bone) const { return m_matrices[m_skeleton.IndexOf(bone)]; }
  // Carries what moves with a bone from the rest pose into this one.
  Mat4 FromRest(std::string_view bone) const;

 private:
  Skeleton m_skeleton;
  std::vector<Mat4> m_matrices;
};

}  // namespace velmo::bake
