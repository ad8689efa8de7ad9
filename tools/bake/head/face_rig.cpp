/*
 * Builds a skeleton of face bones from a list and works out how strongly they hold a point. The
 * constructor splits paired bones into a right and a left one and passes each to `Add`, which
 * gives it a mount and a joint. `InfluenceAt` then weighs the same bones. An index in `m_bones` is
 * also a joint index in the skin, so the two must grow together.
 */
#include "bake/head/face_rig.h"

#include <glm/gtc/quaternion.hpp>

#include "bake/head/head_shape.h"
#include "bake/job.h"
#include "character/shaping/shape_parameters.h"
#include "engine/scene/fields.h"

namespace velmo::bake {
namespace {

float Hold(const FaceBone& bone, Vec3 point, Tissue tissue) {
  if ((bone.ear && tissue != Tissue::Ear) || (bone.lid && tissue == Tissue::Iris)) return 0;
  return bone.strength *
         Ramp(1, bone.core, glm::length((point - bone.around.value_or(bone.at)) / bone.reach));
}

}  // namespace

void FaceBone::Describe(FieldList& fields) {
  fields.Add("name", name);
  fields.Add("parent", parent);
  fields.Add("paired", paired);
  fields.Add("at", at);
  fields.Add("yaw", yaw);
  fields.Add("gain", gain);
  fields.Add("around", around);
  fields.Add("reach", reach);
  fields.Add("core", core);
  fields.Add("strength", strength);
  fields.Add("lid", lid);
  fields.Add("ear", ear);
}

FaceRig::FaceRig(const Workbench& bench) {
  m_model.AddNode({.name = "Head"});
  m_model.skins.emplace_back();
  for (FaceBone bone : ParseFields<std::vector<FaceBone>>(bench.Read("content/figures/head/bones.json"))) {
    if (!bone.paired) {
      Add(bone);
      continue;
    }
    // Only the bones added so far are counted, so a parent must come before its children in the
    // list.
    const bool parentPaired = std::ranges::count(m_bones, bone.parent + "_L", &FaceBone::name);
    for (const std::string suffix : {"_R", "_L"}) {
      FaceBone one = bone;
      one.name += suffix;
      if (parentPaired) one.parent += suffix;
      Add(one);
      // Set before `at` is mirrored, or the left bone's hold would land back on the right side.
      bone.around = Mirrored(bone.around.value_or(bone.at));
      bone.at = Mirrored(bone.at);
      bone.yaw = -bone.yaw;
    }
  }
}

void FaceRig::Add(const FaceBone& bone) {
  const int parent = m_model.NodeNamed(bone.parent);
  const Mat4 above = m_model.WorldMatrix(parent);
  const Transform rest = WithDefaultShape(FaceParameters(), bone.name, {});
  const Quat turn = AngleAxis(bone.yaw, kUp);
  // The mount's turn and gain also act on the rest position, so that is taken off here and the
  // joint lands on `at`.
  const Vec3 origin = bone.at * kMillimetre - turn * rest.position * bone.gain;
  const Transform mount{glm::inverse(above) * Vec4(origin, 1),
                        glm::inverse(LookRotation(above[2], above[1])) * turn,
                        Vec3(bone.gain / glm::length(above[2]))};
  const int mountNode = m_model.AddNode(
      {.name = "Mount" + bone.name.substr(bone.name.find("J_") + 1), .parent = parent, .local = mount});
  m_model.skins[0].joints.push_back(m_model.AddNode({.name = bone.name, .parent = mountNode, .local = rest}));
  m_bones.push_back(bone);
}

Model::Influence FaceRig::InfluenceAt(Vec3 point, Tissue tissue) const {
  // Each bone takes its share from all before it.
  std::vector<std::pair<float, int>> shares;
  // Holds of 0.6 and 0.5 for the last two bones give shares of 0.6 and 0.4 * 0.5 = 0.2, and leave
  // 0.2 for those before them.
  float left = 1;
  for (int joint = std::ssize(m_bones) - 1; joint >= 0; --joint) {
    shares.emplace_back(left * Hold(m_bones[joint], point, tissue), joint);
    left -= shares.back().first;
  }
  // There must be at least five bones, as `shares[4]` is read below.
  std::ranges::sort(shares, std::greater());
  // Less the fifth, so that no step shows where one bone takes another's place among the four.
  Model::Influence influence;
  for (int i = 0; i < 4; ++i) {
    influence.weights[i] = shares[i].first - shares[4].first;
    influence.joints[i] = influence.weights[i] > 0 ? shares[i].second : 0;
  }
  return influence;
}

}  // namespace velmo::bake
