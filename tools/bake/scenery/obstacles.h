#pragma once

#include <array>

#include "bake/geometry/field.h"

namespace velmo::bake {

// Triangles in a tree of boxes, for asking what stands in a ray's way.
class Obstacles {
 public:
  using Triangle = std::array<Vec3, 3>;

  explicit Obstacles(std::vector<Triangle> triangles);

  // To the first triangle, from either side; `reach` when there is none before.
  float Distance(const Ray& ray, float reach) const;

 private:
  // An inner node's first child comes right after it.
  struct Node {
    Box box;
    std::size_t first;
    std::size_t count;
    std::size_t after;  // the first node that is not below this one
  };

  void Build(std::size_t first, std::size_t count);

  std::vector<Triangle> m_triangles;
  std::vector<Node> m_nodes;
};

}  // namespace velmo::bake
