/*
 * Splits chosen edges of a triangle mesh and replaces each triangle with one to four pieces.
 * SplitEdges asks the callback about each edge and remembers new vertices by edge, so that
 * neighbours share them; Divide then cuts each triangle by how many of its edges were split.
 */
#include "bake/figure/edge_split.h"

#include <algorithm>
#include <unordered_map>
#include <utility>

namespace velmo::bake {
namespace {

// Entry k lies on the edge that leaves corner k.
using Splits = std::array<std::optional<std::uint32_t>, 3>;

void Divide(Triangle corners, Splits splits, std::vector<Triangle>& pieces) {
  const auto count = 3 - std::count(splits.begin(), splits.end(), std::nullopt);
  if (count == 0) return pieces.push_back(corners);
  // Turns the triangle, keeping its winding, until the first edge is split and the last is not, so
  // one layout serves each position. With three splits that can never hold, so there is no
  // turning.
  while (count < 3 && (!splits[0] || splits[2])) {
    std::ranges::rotate(corners, corners.begin() + 1);
    std::ranges::rotate(splits, splits.begin() + 1);
  }
  const auto [a, b, c] = corners;
  const std::uint32_t ab = *splits[0];
  // An unsplit edge falls back to c. With one split the pieces are {a, ab, c} and {ab, b, c}.
  const std::uint32_t bc = splits[1].value_or(c);
  const std::uint32_t ca = splits[2].value_or(c);
  pieces.insert(pieces.end(), {{a, ab, ca}, {ab, b, bc}});
  if (count >= 2) pieces.push_back({ab, bc, ca});
  if (count == 3) pieces.push_back({ca, bc, c});
}

}  // namespace

std::vector<std::size_t> SplitEdges(std::vector<Triangle>& triangles, const EdgeSplitter& split) {
  std::unordered_map<std::uint64_t, std::uint32_t> added;
  const auto splitOf = [&](std::uint32_t from, std::uint32_t to) -> std::optional<std::uint32_t> {
    const auto [low, high] = std::minmax(from, to);
    const std::uint64_t key = std::uint64_t{low} << 32 | high;
    if (const auto known = added.find(key); known != added.end()) return known->second;
    // The lower index goes first, so both triangles ask in the same direction. Refusals are not
    // remembered, so the callback must give the same answer when asked again.
    const std::optional<std::uint32_t> vertex = split(low, high);
    if (vertex) added[key] = *vertex;
    return vertex;
  };

  std::vector<std::size_t> origins;
  for (std::size_t origin = 0; const auto& [a, b, c] : std::exchange(triangles, {})) {
    Divide({a, b, c}, {splitOf(a, b), splitOf(b, c), splitOf(c, a)}, triangles);
    // Fills in the origin for the pieces just added: if triangle 0 stays whole and triangle 1
    // becomes three, this yields 0, 1, 1, 1.
    origins.resize(triangles.size(), origin++);
  }
  return origins;
}

}  // namespace velmo::bake
