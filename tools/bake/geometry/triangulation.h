#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/base/math.h"

namespace velmo::bake {

using Triangle = std::array<std::uint32_t, 3>;

// The Delaunay triangles, counter-clockwise, of points within a few units of the origin.
std::vector<Triangle> Triangulate(std::span<const Vec2> points);

}  // namespace velmo::bake
