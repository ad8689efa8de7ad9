#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/base/math.h"

namespace velmo::bake {

// Triangles in the game's space. Seen from outside they run clockwise: cross(b - a, c - a) points out.
struct Surface {
  std::vector<Vec3> positions;
  std::vector<Vec3> normals;
  std::vector<Vec2> uvs;  // one for each vertex, zero where nothing gave it one
  std::vector<std::uint32_t> indices;

  std::uint32_t AddVertex(Vec3 position, Vec3 normal = kUp, Vec2 uv = Vec2(0));
  // Split along the shorter diagonal.
  void AddQuad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d);
  void Append(const Surface& other);
  std::size_t TriangleCount() const { return indices.size() / 3; }

  // Stays right side out under a mirroring matrix.
  void Apply(const Mat4& matrix);
  void TurnInsideOut();
  // From the triangles; vertices in one place share a normal, so seams do not show.
  void SmoothNormals();

  // Keeps what lies where `region` is negative. Triangles are cut along its edge, so a hem is a clean line.
  void Clip(const std::function<float(Vec3)>& region);
  // Drops the triangles whose three corners are all hidden.
  void DropHidden(const std::function<bool(Vec3)>& hidden);
  // For rigid things only: it leaves long triangles, which bend badly. Open edges stay as they are.
  void Simplify(std::size_t triangles);
  // Drops unused vertices, and orders the rest for fast drawing.
  void Compact();
};

Surface MirroredCopy(Surface surface);

}  // namespace velmo::bake
