/*
 * Reads the bone list and builds the rest skeleton in the listed order, with a right twin straight
 * after a bone whose name ends in _L. Placements become local transforms, take on the default
 * shape and are chained onto the parent's world matrix. A parent must be listed before its
 * children, as IndexOf fails on a bone that is not added yet.
 */
#include "bake/figure/skeleton.h"

#include <glm/matrix.hpp>

#include "bake/geometry/field.h"
#include "character/shaping/shape_parameters.h"
#include "engine/scene/fields.h"

namespace velmo::bake {
namespace {

struct BoneEntry {
  std::string name;
  std::string parent;
  Vec3 at{0};
  Vec3 euler{0};  // this and the scale are relative to the parent
  float scale = 1;

  void Describe(FieldList& fields) {
    fields.Add("name", name);
    fields.Add("parent", parent);
    fields.Add("at", at);
    fields.Add("euler", euler);
    fields.Add("scale", scale);
  }
};

}  // namespace

std::string RightOf(std::string name) {
  if (name.ends_with("_L")) name.back() = 'R';
  return name;
}

Skeleton::Skeleton(const Workbench& bench) {
  for (const BoneEntry& entry : ParseFields<std::vector<BoneEntry>>(bench.Read(kSource))) {
    Add(entry.name, entry.parent, {entry.at, FromEuler(entry.euler), Vec3(entry.scale)});
    if (!entry.name.ends_with("_L")) continue;
    // Mirroring in x keeps a turn about x and reverses those about y and z.
    Add(RightOf(entry.name), RightOf(entry.parent),
        {Mirrored(entry.at), FromEuler(entry.euler * Vec3(1, -1, -1)), Vec3(entry.scale)});
  }
}

void Skeleton::Add(const std::string& name, const std::string& parentName, Transform placement) {
  const int parent = parentName.empty() ? -1 : IndexOf(parentName);
  const Mat4 above = parent < 0 ? Mat4(1) : m_bones[parent].world;
  // The position arrives in the figure's space: under an unturned, unscaled parent at height 1, a
  // height of 1.2 becomes 0.2. The parent's matrix includes its shaping, so that does not displace
  // the child.
  placement.position = glm::inverse(above) * Vec4(placement.position, 1);
  const Transform local = WithDefaultShape(BodyParameters(), name, placement);
  m_bones.push_back({name, parent, local, above * local.Matrix()});
}

int Skeleton::IndexOf(std::string_view name) const {
  const auto bone = std::ranges::find(m_bones, name, &Bone::name);
  if (bone == m_bones.end()) Fail("the skeleton has no bone \"{}\"", name);
  return bone - m_bones.begin();
}

Model Skeleton::ToModel() const {
  Model model;
  for (const Bone& bone : m_bones) model.AddNode({bone.name, bone.parent, bone.local});
  return model;
}

}  // namespace velmo::bake
