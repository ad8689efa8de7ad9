/*
 * Poses the skeleton by adding fixed turns to some joints and multiplying the local matrices down
 * the chain. The loop needs parents to come first, since it reads m_matrices at the parent's
 * index.
 */
#include "bake/figure/stance.h"

#include <glm/matrix.hpp>

namespace velmo::bake {
namespace {

// Of the left side. A follower takes half of its joint's turn.
constexpr std::pair<const char*, Vec3> kTurns[] = {
    {"cf_j_arm00_L", {0, 0, 48}},     {"cf_d_shoulder_L", {0, 0, 24}}, {"cf_j_thigh00_L", {0, 0, -8}},
    {"cf_d_hip_L", {0, 0, -4}},       {"cf_j_index01_L", {0, 9, 0}},   {"cf_j_ring01_L", {0, -8, 0}},
    {"cf_j_little01_L", {0, -16, 0}},
};

Quat TurnOf(const std::string& bone) {
  for (const auto& [left, angles] : kTurns) {
    if (bone == left) return FromEuler(angles);
    // Negating all angles mirrors turns about y and z but not about x, so the x angles in kTurns
    // must stay 0.
    if (bone == RightOf(left)) return FromEuler(-angles);
  }
  return kNoRotation;
}

}  // namespace

Stance::Stance(Skeleton skeleton) : m_skeleton(std::move(skeleton)) {
  for (const Skeleton::Bone& bone : m_skeleton.Bones()) {
    Transform local = bone.local;
    local.rotation *= TurnOf(bone.name);
    m_matrices.push_back((bone.parent < 0 ? Mat4(1) : m_matrices[bone.parent]) * local.Matrix());
  }
}

Mat4 Stance::FromRest(std::string_view bone) const {
  return (*this)[bone] * glm::inverse(m_skeleton[bone].world);
}

}  // namespace velmo::bake
