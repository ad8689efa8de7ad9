/*
 * Builds a Delaunay triangulation by adding the points one at a time to a huge triangle, replacing
 * the triangles each point disturbs, and finally dropping whatever touches the huge triangle's
 * corners. Fewer than three points give no triangles.
 */
#include "bake/geometry/triangulation.h"

#include <algorithm>
#include <glm/matrix.hpp>
#include <set>

namespace velmo::bake {

std::vector<Triangle> Triangulate(std::span<const Vec2> points) {
  const auto count = static_cast<std::uint32_t>(points.size());
  std::vector<glm::dvec2> all(points.begin(), points.end());
  all.insert(all.end(), {{-300, -200}, {300, -200}, {0, 400}});  // a first triangle round everything
  std::vector<Triangle> triangles = {{count, count + 1, count + 2}};

  for (std::uint32_t point = 0; point < count; ++point) {
    const auto lifted = [&](std::uint32_t corner) {
      const glm::dvec2 offset = all[corner] - all[point];
      return glm::dvec3(offset, glm::dot(offset, offset));
    };
    // The triangles whose circle holds the point go, and the rim of the hole is joined to it.
    std::set<std::pair<std::uint32_t, std::uint32_t>> rim;
    std::erase_if(triangles, [&](const Triangle& triangle) {
      // With counter-clockwise corners this is positive for a point strictly inside the circle;
      // one on the circle leaves the triangle alone.
      if (glm::determinant(glm::dmat3(lifted(triangle[0]), lifted(triangle[1]), lifted(triangle[2]))) <= 0)
        return false;
      for (int i = 0; i < 3; ++i) {
        // An edge between two removed triangles comes up once each way and cancels: {0, 1, 2} and
        // {2, 1, 3} lose 1-2 and leave four edges.
        if (!rim.erase({triangle[(i + 1) % 3], triangle[i]}))
          rim.insert({triangle[i], triangle[(i + 1) % 3]});
      }
      return true;
    });
    for (const auto& [from, to] : rim) triangles.push_back({from, to, point});
  }
  std::erase_if(triangles, [&](const Triangle& triangle) { return std::ranges::max(triangle) >= count; });
  return triangles;
}

}  // namespace velmo::bake
