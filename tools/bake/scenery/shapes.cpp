/*
 * Builds the surface of one part's shape. ShapeOf picks the builder: a box is put together vertex
 * by vertex, while the others bend a Sheet, turn a profile with Lathe or carry a round section
 * along a path with Loft. Profiles run from the top down or from the middle outward, the order in
 * which shades are given.
 */
#include "bake/scenery/shapes.h"

#include <glm/gtc/constants.hpp>
#include <glm/gtc/quaternion.hpp>

#include "bake/geometry/meshing.h"

namespace velmo::bake {
namespace {

constexpr float kPi = glm::pi<float>();

// Wound so that it faces the way its vertices' normals do.
void AddPolygon(Surface& surface, std::initializer_list<std::uint32_t> corners) {
  // A fan from the first corner, so the polygon must be convex. Its vertices need their normals
  // beforehand, since each triangle is turned to agree with the sum of its three.
  const std::uint32_t* const at = corners.begin();
  for (std::size_t i = 2; i < corners.size(); ++i) {
    std::uint32_t a = at[0], b = at[i - 1], c = at[i];
    const Vec3 facing =
        glm::cross(surface.positions[b] - surface.positions[a], surface.positions[c] - surface.positions[a]);
    if (glm::dot(facing, surface.normals[a] + surface.normals[b] + surface.normals[c]) < 0) std::swap(b, c);
    surface.indices.insert(surface.indices.end(), {a, b, c});
  }
}

// Three vertices to a corner, one on each face. The bevels join them, and so look round.
Surface BevelledBox(Vec3 size, float bevel) {
  Surface box;
  for (int corner = 0; corner < 8; ++corner) {
    const Vec3 side{corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1};
    for (int axis = 0; axis < 3; ++axis) {
      Vec3 normal{0};
      normal[axis] = side[axis];
      // Pushed all the way out along one axis and held back by the bevel on the other two: a cube
      // of 1 with a bevel of 0.1 has a vertex at (0.5, 0.4, 0.4). The bevel must not pass half the
      // shortest side.
      box.AddVertex(side * (size / 2.0f - bevel) + normal * bevel, normal, {0, side.y < 0});
    }
  }
  const auto vertex = [](int corner, int axis) { return static_cast<std::uint32_t>(corner * 3 + axis); };
  for (int corner = 0; corner < 8; ++corner) {
    if (bevel > 0) AddPolygon(box, {vertex(corner, 0), vertex(corner, 1), vertex(corner, 2)});
    for (int axis = 0; axis < 3; ++axis) {
      const int second = (axis + 1) % 3;
      const int third = (axis + 2) % 3;
      const int u = 1 << second;
      const int v = 1 << third;
      // Of a face's four corners, the one with neither bit set draws it, so each face is made
      // once. The test for `along` does the same for the edges.
      if (!(corner & (u | v))) {
        AddPolygon(box, {vertex(corner, axis), vertex(corner | u, axis), vertex(corner | u | v, axis),
                         vertex(corner | v, axis)});
      }
      if (const int along = corner | 1 << axis; bevel > 0 && along != corner) {
        AddPolygon(box, {vertex(corner, second), vertex(along, second), vertex(along, third),
                         vertex(corner, third)});
      }
    }
  }
  return box;
}

Surface Ball(Vec3 radii, int sides) {
  const int rows = std::max(sides * 2 / 3, 2);
  std::vector<Vec2> profile;
  for (int row = 0; row <= rows; ++row) {
    // The sine of pi is not quite 0 in floats, so the radius at both poles is set to 0 outright.
    profile.emplace_back(row % rows ? std::sin(kPi * row / rows) : 0, std::cos(kPi * row / rows));
  }
  Surface ball = Lathe(profile, sides);
  ball.Apply(Transform{.scale = radii}.Matrix());
  return ball;
}

Surface Disc(Vec2 radii, int sides, int rings) {
  std::vector<Vec2> profile;
  for (int ring = 0; ring <= rings; ++ring)
    profile.emplace_back(Lerp(radii.x, radii.y, 1.0f * ring / rings), 0);
  Surface disc = Lathe(profile, sides);
  disc.Apply(glm::mat4_cast(FromEuler({-90, 0, 0})));
  return disc;
}

// Creased along its rib, with both its faces.
Surface Leaf(Vec2 size, float bend) {
  Surface leaf = Sheet(2, 4, [&](Vec2 uv) {
    // Runs from 1 at the tip to 0 at the base, with the rows closer together at both ends.
    // Rounding may take it slightly below 0, and the clamp in the next step keeps the power from a
    // negative base.
    const float along = 0.5f + 0.5f * std::cos(kPi * (0.1f + 0.8f * uv.y)) / std::cos(0.1f * kPi);
    const float across =
        (uv.x - 0.5f) * size.x * std::sin(kPi * std::pow(glm::clamp(along, 0.0f, 1.0f), 0.85f));
    return Vec3(across, along * size.y, bend * along * along - 0.35f * std::abs(across));
  });
  Surface underside = leaf;
  underside.TurnInsideOut();
  leaf.Append(underside);
  return leaf;
}

Surface Pipe(const std::vector<Vec3>& path, const Part& part, int segments) {
  // Square to the path's plane, so never along the path.
  const Vec3 first = path[1] - path[0];
  // Two points give the index 1 and so a product of 0, which leads to the fallback, as does any
  // straight path. Five points give the index 3.
  Vec3 facing = glm::cross(first, path[path.size() / 2 + path.size() % 2] - path[1]);
  if (glm::length(facing) < 1e-6f) facing = glm::cross(first, Vec3(0.31f, 0.53f, 0.79f));
  return Loft({path, {Vec2(part.radius)}, {glm::normalize(facing)}, part.sides, segments});
}

Surface Rods(const Part& part) {
  Surface rods;
  for (std::size_t i = 1; i < part.rod.size(); ++i) {
    // Each reaches a little past its ends, which closes the joints.
    const Vec3 extra = glm::normalize(part.rod[i] - part.rod[i - 1]) * part.radius * 0.5f;
    rods.Append(Pipe({part.rod[i - 1] - extra, part.rod[i] + extra}, part, 1));
  }
  return rods;
}

// Shaded by height, whatever its edges.
Surface Turned(const Part& part) {
  Surface surface = Lathe(part.lathe, part.sides);
  const float top = part.lathe.front().y;
  // The lower limit keeps a flat profile from dividing by zero. In a profile from 2 down to 0, a
  // vertex at 1.5 gets a v of 0.25.
  const float height = std::max(top - part.lathe.back().y, 1e-6f);
  for (std::size_t i = 0; i < surface.uvs.size(); ++i)
    surface.uvs[i].y = (top - surface.positions[i].y) / height;
  return surface;
}

}  // namespace

Surface ShapeOf(const Part& part) {
  constexpr int kSegmentsPerKey = 3;
  // One row of vertices for each shade, so that the blend passes through them all: four shades
  // need three rings, and fewer than two still get one.
  const int rings = std::max<int>(part.shades.size(), 2) - 1;
  // The first shape that is set wins, and a list of points counts from two upward.
  if (part.box) return BevelledBox(*part.box, part.round);
  if (part.ball) return Ball(*part.ball, part.sides);
  if (part.quad)
    return Sheet(1, rings, [&](Vec2 uv) { return Vec3(Vec2(uv.x - 0.5f, 0.5f - uv.y) * *part.quad, 0); });
  if (part.disc) return Disc(*part.disc, part.sides, rings);
  if (part.leaf) return Leaf(*part.leaf, part.round);
  if (part.lathe.size() > 1) return Turned(part);
  if (part.rod.size() > 1) return Rods(part);
  if (part.tube.size() > 1) return Pipe(part.tube, part, (part.tube.size() - 1) * kSegmentsPerKey);
  return {};
}

}  // namespace velmo::bake
