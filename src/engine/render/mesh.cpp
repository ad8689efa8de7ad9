/*
 * Works out boxes and builds and searches meshes on the CPU. Quads are appended to the vertex and
 * index lists, and each change advances the revision, by which holders of derived data notice it.
 */
#include "engine/render/mesh.h"

#include <algorithm>

namespace velmo {

// Bits 0, 1 and 2 choose the high side in x, y and z: 5 gives high x, low y, high z.
Vec3 Bounds::Corner(int index) const {
  return {index & 1 ? high.x : low.x, index & 2 ? high.y : low.y, index & 4 ? high.z : low.z};
}

// Adds up how far each half edge reaches along each world axis, without visiting corners. A cube
// of edge 1 turned 45 degrees about y reaches 0.707 in x.
Bounds Bounds::Transformed(const Mat4& matrix) const {
  if (IsEmpty()) return {};
  const Vec3 centre = matrix * Vec4(Centre(), 1);
  const Vec3 half = (high - low) / 2.0f;
  const Vec3 reach =
      glm::abs(matrix[0]) * half.x + glm::abs(matrix[1]) * half.y + glm::abs(matrix[2]) * half.z;
  return {centre - reach, centre + reach};
}

std::shared_ptr<Mesh> Mesh::Quad() {
  auto quad = std::make_shared<Mesh>();
  quad->AddQuad(Vec3(0), kRight, kUp, Pixel(255));
  return quad;
}

void Mesh::ClearQuads() {
  // An empty mesh keeps its revision, so that nobody refreshes for nothing.
  if (vertices.empty()) return;
  vertices.clear();
  indices.clear();
  subMeshes.clear();
  revision.Advance();
}

void Mesh::AddQuad(Vec3 centre, Vec3 right, Vec3 up, Pixel color) {
  const auto first = static_cast<std::uint32_t>(vertices.size());
  const Vec3 normal = glm::normalize(glm::cross(up, right));
  // From the top left, clockwise; v grows downward.
  for (const Vec2 uv : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
    vertices.push_back({centre + right * (uv.x - 0.5f) + up * (0.5f - uv.y), normal, uv, color});
  }
  // A second quad starts at vertex 4 and adds 4, 5, 6, 4, 6, 7.
  for (const std::uint32_t corner : {0, 1, 2, 0, 2, 3}) indices.push_back(first + corner);
  // Replaces the one sub-mesh to cover all indices so far.
  subMeshes = {{0, static_cast<std::uint32_t>(indices.size())}};
  revision.Advance();
}

std::optional<int> Mesh::FindBlendShape(std::string_view shapeName) const {
  const auto shape = std::ranges::find(blendShapes, shapeName, &BlendShape::name);
  if (shape == blendShapes.end()) return {};
  return static_cast<int>(shape - blendShapes.begin());
}

Bounds Mesh::Extent() const {
  Bounds bounds;
  for (const Vertex& vertex : vertices) bounds.Include(vertex.position);
  return bounds;
}

}  // namespace velmo
