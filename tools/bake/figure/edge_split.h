#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace velmo::bake {

using Triangle = std::array<std::uint32_t, 3>;

// The vertex that it has added on an edge, if that is to be split.
using EdgeSplitter = std::function<std::optional<std::uint32_t>(std::uint32_t from, std::uint32_t to)>;

// Divides the triangles on both sides of each split edge, so that no crack can open. Two new vertices of one
// triangle are always joined by an edge. Returns, for each triangle that there is now, the one it came from.
std::vector<std::size_t> SplitEdges(std::vector<Triangle>& triangles, const EdgeSplitter& split);

}  // namespace velmo::bake
