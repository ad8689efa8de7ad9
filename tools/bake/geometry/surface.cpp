/*
 * Edits indexed triangle meshes in place. One index stands for a vertex in positions, normals and
 * uvs alike, so the three lists must stay equally long. Cutting, hiding and thinning rewrite the
 * index list and leave the clean-up to Compact, which renumbers the vertices, so numbers held from
 * before may no longer fit.
 */
#include "bake/geometry/surface.h"

#include <meshoptimizer.h>

#include <algorithm>
#include <array>
#include <glm/matrix.hpp>
#include <map>
#include <utility>

namespace velmo::bake {

std::uint32_t Surface::AddVertex(Vec3 position, Vec3 normal, Vec2 uv) {
  positions.push_back(position);
  normals.push_back(normal);
  uvs.push_back(uv);
  return positions.size() - 1;
}

void Surface::AddQuad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
  // Both splits keep the winding, provided the corners come in order round the quad.
  if (glm::distance(positions[a], positions[c]) <= glm::distance(positions[b], positions[d])) {
    indices.insert(indices.end(), {a, b, c, a, c, d});
  } else {
    indices.insert(indices.end(), {a, b, d, b, c, d});
  }
}

void Surface::Append(const Surface& other) {
  // Must run before positions grows: with 10 vertices here, the other's index 2 becomes 12.
  for (std::uint32_t index : other.indices) indices.push_back(positions.size() + index);
  positions.insert(positions.end(), other.positions.begin(), other.positions.end());
  normals.insert(normals.end(), other.normals.begin(), other.normals.end());
  uvs.insert(uvs.end(), other.uvs.begin(), other.uvs.end());
}

void Surface::Apply(const Mat4& matrix) {
  const bool mirrors = glm::determinant(matrix) < 0;
  // The inverse transpose keeps normals square to the surface under uneven scaling, and needs an
  // invertible matrix. The -1 cancels the negation in TurnInsideOut, which is called for its
  // winding swap: mirrored in x, (1, 0, 0) stays so here and becomes (-1, 0, 0) there.
  const glm::mat3 forNormals = glm::transpose(glm::inverse(glm::mat3(matrix))) * (mirrors ? -1.0f : 1.0f);
  for (Vec3& position : positions) position = matrix * Vec4(position, 1);
  for (Vec3& normal : normals) normal = glm::normalize(forNormals * normal);
  if (mirrors) TurnInsideOut();
}

void Surface::TurnInsideOut() {
  for (Vec3& normal : normals) normal = -normal;
  for (std::size_t i = 0; i < indices.size(); i += 3) std::swap(indices[i], indices[i + 1]);
}

void Surface::SmoothNormals() {
  const auto place = [&](std::uint32_t vertex) {
    // Places match in steps of 1e-5: 0.000012 and 0.000014 both become 1.
    const Vec3 rounded = glm::round(positions[vertex] * 1e5f);
    return std::array{rounded.x, rounded.y, rounded.z};
  };
  std::map<std::array<float, 3>, Vec3> sums;
  for (std::size_t i = 0; i < indices.size(); i += 3) {
    const Vec3 corner = positions[indices[i]];
    // The cross product's length is twice the area, so large triangles weigh more.
    const Vec3 area = glm::cross(positions[indices[i + 1]] - corner, positions[indices[i + 2]] - corner);
    for (std::size_t k = i; k < i + 3; ++k) sums.try_emplace(place(indices[k]), 0).first->second += area;
  }
  for (std::uint32_t vertex : indices) {
    const Vec3 sum = sums.at(place(vertex));
    // Where the triangles cancel out or have no area, the old normal stays.
    if (glm::dot(sum, sum) > 1e-30f) normals[vertex] = glm::normalize(sum);
  }
}

void Surface::Clip(const std::function<float(Vec3)>& region) {
  std::vector<float> levels;
  for (Vec3 position : positions) levels.push_back(region(position));

  std::map<std::pair<std::uint32_t, std::uint32_t>, std::uint32_t> cuts;
  const auto cut = [&](std::uint32_t a, std::uint32_t b) {
    // Neighbours walk a shared edge in opposite directions; the sorted pair gives both the same
    // new vertex, so no crack opens.
    const auto [entry, isNew] = cuts.try_emplace(std::minmax(a, b));
    if (!isNew) return entry->second;
    // Just one of the two levels is negative, so the divisor is not zero. Levels -1 and 3 give
    // 0.25.
    const float t = levels[a] / (levels[a] - levels[b]);
    return entry->second =
               AddVertex(glm::mix(positions[a], positions[b], t),
                         glm::normalize(glm::mix(normals[a], normals[b], t)), glm::mix(uvs[a], uvs[b], t));
  };

  const std::vector<std::uint32_t> whole = std::exchange(indices, {});
  for (std::size_t i = 0; i < whole.size(); i += 3) {
    std::uint32_t kept[4];
    int count = 0;
    for (int k = 0; k < 3; ++k) {
      const std::uint32_t from = whole[i + k];
      const std::uint32_t to = whole[i + (k + 1) % 3];
      // One corner inside yields three points, two yield a quad, and three the old triangle, all
      // in the old winding. A level of exactly 0 is outside.
      if (levels[from] < 0) kept[count++] = from;
      if ((levels[from] < 0) != (levels[to] < 0)) kept[count++] = cut(from, to);
    }
    if (count == 3) indices.insert(indices.end(), kept, kept + 3);
    if (count == 4) AddQuad(kept[0], kept[1], kept[2], kept[3]);
  }
  Compact();
}

void Surface::DropHidden(const std::function<bool(Vec3)>& hidden) {
  std::vector<bool> gone;
  for (Vec3 position : positions) gone.push_back(hidden(position));
  const std::vector<std::uint32_t> whole = std::exchange(indices, {});
  for (auto corner = whole.begin(); corner != whole.end(); corner += 3) {
    if (!gone[corner[0]] || !gone[corner[1]] || !gone[corner[2]])
      indices.insert(indices.end(), corner, corner + 3);
  }
  Compact();
}

void Surface::Simplify(std::size_t triangles) {
  if (TriangleCount() <= triangles) return;
  // The target counts indices, and locked borders can leave more. The early return also keeps an
  // empty surface away from positions[0].
  indices.resize(meshopt_simplify(indices.data(), indices.data(), indices.size(), &positions[0].x,
                                  positions.size(), sizeof(Vec3), triangles * 3, 1,
                                  meshopt_SimplifyLockBorder, nullptr));
  Compact();
}

void Surface::Compact() {
  meshopt_optimizeVertexCache(indices.data(), indices.data(), indices.size(), positions.size());
  constexpr std::uint32_t kUnused = ~0u;
  std::vector<std::uint32_t> newIndex(positions.size(), kUnused);
  Surface used;
  // Numbers follow first use: 5, 2, 7, 7, 2, 9 become 0, 1, 2, 2, 1, 3.
  for (std::uint32_t old : indices) {
    if (newIndex[old] == kUnused) newIndex[old] = used.AddVertex(positions[old], normals[old], uvs[old]);
    used.indices.push_back(newIndex[old]);
  }
  *this = std::move(used);
}

Surface MirroredCopy(Surface surface) {
  surface.Apply(Transform{.scale = {-1, 1, 1}}.Matrix());
  return surface;
}

}  // namespace velmo::bake
