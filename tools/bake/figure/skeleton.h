#pragma once

#include "bake/gltf/model.h"
#include "bake/job.h"

namespace velmo::bake {

// The coaches' skeleton at rest, as the default shape leaves it. A parent comes before its children.
class Skeleton {
 public:
  static constexpr const char* kSource = "content/figures/skeleton.json";

  struct Bone {
    std::string name;
    int parent = -1;
    Transform local;
    Mat4 world{1};

    Vec3 Position() const { return world[3]; }
  };

  explicit Skeleton(const Workbench& bench);

  const std::vector<Bone>& Bones() const { return m_bones; }
  // Both fail when there is no such bone.
  int IndexOf(std::string_view name) const;
  const Bone& operator[](std::string_view name) const { return m_bones[IndexOf(name)]; }

  // A model of nothing but the bones, each node at its bone's index.
  Model ToModel() const;

 private:
  void Add(const std::string& name, const std::string& parent, Transform placement);

  std::vector<Bone> m_bones;
};

// The name of a left bone's twin; any other name stays.
std::string RightOf(std::string name);

}  // namespace velmo::bake
