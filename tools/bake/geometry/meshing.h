#pragma once

#include "bake/geometry/field.h"
#include "bake/geometry/surface.h"

namespace velmo::bake {

// The field's surface as even quads about `cell` wide, with normals from the field. Only cells near the
// surface are looked at. The grid is symmetric about x = 0; where the surface leaves the bounds it stays
// open.
Surface MeshField(const Field& field, const Box& bounds, float cell);

// Moves every vertex onto the field's surface, and takes its normal from there.
void ProjectOnto(Surface& surface, const Field& field);

// A grid of quads, `point` giving the place for each uv from 0 to 1. Its outside is the side from which u
// runs to the right and v downward.
Surface Sheet(int columns, int rows, const std::function<Vec3(Vec2 uv)>& point);

// The smooth curve through evenly timed keys, at t from 0 to 1. For floats and vectors.
template <class T>
T Spline(const std::vector<T>& keys, float t) {
  const int last = static_cast<int>(keys.size()) - 1;
  if (last == 0) return keys[0];
  const int i = std::clamp(static_cast<int>(t * last), 0, last - 1);
  const float s = t * last - i;
  const T b = keys[i];
  const T c = keys[i + 1];
  const T a = i > 0 ? keys[i - 1] : b + b - c;
  const T d = i + 1 < last ? keys[i + 2] : c + c - b;
  return b + 0.5f * s * (c - a + s * (2.0f * a - 5.0f * b + 4.0f * c - d + s * (3.0f * (b - c) + d - a)));
}

// An ellipse swept along a spline. u runs around it and v along it; a radius of 0 closes an end.
struct Tube {
  std::vector<Vec3> path;
  std::vector<Vec2> radii;           // keys of their own spline: across, and toward `facing`
  std::vector<Vec3> facing = {kUp};  // likewise; never along the path
  int sides = 8;
  int segments = 8;
};
Surface Loft(const Tube& tube);

// A profile of (radius, height) points, from the top down, turned about the y axis. A point given twice is a
// sharp edge.
Surface Lathe(const std::vector<Vec2>& profile, int sides);

}  // namespace velmo::bake
