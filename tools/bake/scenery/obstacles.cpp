/*
 * Finds how far a ray gets before it meets a triangle. Build sorts the triangles into a tree of
 * boxes, kept as one flat list in which a node is followed by all those below it. Distance walks
 * that list from front to back without a stack, and jumps over a whole branch when the ray misses
 * its box.
 */
#include "bake/scenery/obstacles.h"

#include <span>

namespace velmo::bake {
namespace {

constexpr std::size_t kLeafSize = 4;

Vec3 Middle(const Obstacles::Triangle& triangle) { return (triangle[0] + triangle[1] + triangle[2]) / 3.0f; }

bool Meets(const Box& box, Vec3 origin, Vec3 inverseDirection, float reach) {
  const Vec3 a = (box.min - origin) * inverseDirection;
  const Vec3 b = (box.max - origin) * inverseDirection;
  const Vec3 in = glm::min(a, b);
  const Vec3 out = glm::max(a, b);
  return std::max({in.x, in.y, in.z, 0.0f}) <= std::min({out.x, out.y, out.z, reach});
}

// Solves for the hit's shares along two sides and its distance, counted in lengths of the ray's
// direction. A ray along the triangle's plane has no solution and counts as a miss.
float DistanceTo(const Obstacles::Triangle& triangle, const Ray& ray, float reach) {
  const Vec3 side = triangle[1] - triangle[0];
  const Vec3 otherSide = triangle[2] - triangle[0];
  const Vec3 offset = ray.origin - triangle[0];
  const Vec3 p = glm::cross(ray.direction, otherSide);
  const Vec3 q = glm::cross(offset, side);
  const float determinant = glm::dot(side, p);
  if (std::abs(determinant) < 1e-10f) return reach;
  const Vec3 hit =
      Vec3(glm::dot(offset, p), glm::dot(ray.direction, q), glm::dot(otherSide, q)) / determinant;
  return hit.x >= 0 && hit.y >= 0 && hit.x + hit.y <= 1 && hit.z > 0 ? std::min(hit.z, reach) : reach;
}

}  // namespace

Obstacles::Obstacles(std::vector<Triangle> triangles) : m_triangles(std::move(triangles)) {
  if (!m_triangles.empty()) Build(0, m_triangles.size());
}

void Obstacles::Build(std::size_t first, std::size_t count) {
  const std::span<Triangle> triangles = std::span(m_triangles).subspan(first, count);
  const std::size_t index = m_nodes.size();
  Box middles;
  Box box;
  for (const Triangle& triangle : triangles) {
    middles.Include(Middle(triangle));
    for (const Vec3 corner : triangle) box.Include(corner, 1e-4f);
  }
  // Added before its children, so that they follow it. Inner nodes get a count of 0, and `index`
  // is kept instead of a reference because the list may move as it grows.
  m_nodes.push_back({box, first, count > kLeafSize ? 0 : count, 0});
  if (count > kLeafSize) {
    const Vec3 size = middles.max - middles.min;
    const int axis = size.x > std::max(size.y, size.z) ? 0 : size.y > size.z ? 1 : 2;
    const float split = middles.min[axis] + size[axis] / 2;
    const auto rest =
        std::ranges::partition(triangles, [&](const Triangle& t) { return Middle(t)[axis] < split; });
    // Neither half may be empty, or the recursion would not end. Five triangles with the same
    // middle all land in `rest`; the clamp turns 0 into 1 and leaves 1 and 4.
    const std::size_t below = std::clamp<std::size_t>(count - rest.size(), 1, count - 1);
    Build(first, below);
    Build(first + below, count - below);
  }
  m_nodes[index].after = m_nodes.size();
}

float Obstacles::Distance(const Ray& ray, float reach) const {
  const Vec3 inverseDirection = 1.0f / ray.direction;
  for (std::size_t index = 0; index < m_nodes.size();) {
    const Node& node = m_nodes[index];
    if (!Meets(node.box, ray.origin, inverseDirection, reach)) {
      index = node.after;
      continue;
    }
    // Each hit shortens the reach, so later boxes that begin beyond it are skipped.
    for (std::size_t i = 0; i < node.count; ++i) reach = DistanceTo(m_triangles[node.first + i], ray, reach);
    ++index;
  }
  return reach;
}

}  // namespace velmo::bake
