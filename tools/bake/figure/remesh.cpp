/*
 * Remeshes the surface of a field, starting from a fine grid mesh and improving it in rounds until
 * its edges suit the wanted lengths. Vertices list the triangles around them; splitting leaves
 * these lists stale, Link rebuilds them, and Replace keeps them true through collapses and flips.
 * Removed triangles stay as kGone until the round ends, so that indices hold meanwhile. The
 * lengths from edgeLength must be above zero, as they are divided by.
 */
#include "bake/figure/remesh.h"

#include <algorithm>

#include "bake/figure/edge_split.h"
#include "bake/geometry/meshing.h"

namespace velmo::bake {
namespace {

using Index = std::uint32_t;

// Each round splits long edges, collapses short ones, flips edges toward six a vertex and evens out the rest.
class Remesher {
 public:
  Remesher(const Surface& start, const Field& field, const std::function<float(Vec3)>& edgeLength)
      : m_field(field), m_edgeLength(edgeLength) {
    for (std::size_t i = 0; i < start.positions.size(); ++i) {
      m_vertices.push_back({start.positions[i], start.normals[i], edgeLength(start.positions[i])});
    }
    for (auto corner = start.indices.begin(); corner != start.indices.end(); corner += 3) {
      m_triangles.push_back({corner[0], corner[1], corner[2]});
    }
  }

  // The order matters: Link must follow the splitting and precede the steps that read the triangle
  // lists, and erasing shifts the indices in those lists, so it comes last.
  void Round(float longest) {
    m_longest = longest;
    SplitEdges(m_triangles, [&](Index a, Index b) { return SplitIfLong(a, b); });
    Link();
    ForEachEdge(&Remesher::CollapseIfShort);
    ForEachEdge(&Remesher::FlipIfBetter);
    Relax();
    std::erase(m_triangles, kGone);
  }

  Surface Result() const {
    Surface surface;
    for (const Vertex& vertex : m_vertices) surface.AddVertex(vertex.position, vertex.normal);
    for (const Triangle& triangle : m_triangles)
      surface.indices.insert(surface.indices.end(), triangle.begin(), triangle.end());
    surface.Compact();
    return surface;
  }

 private:
  static constexpr Triangle kGone{};

  struct Vertex {
    Vec3 position;
    Vec3 normal;
    float edgeLength;
    std::vector<Index> triangles;
  };

  Vec3 At(Index vertex) const { return m_vertices[vertex].position; }

  // Of the length that the edge should have.
  float Stretch(Index a, Index b) const {
    const float wanted = (m_vertices[a].edgeLength + m_vertices[b].edgeLength) / 2;
    // A result of 1 is just right. The cap of the round keeps early targets short even where long
    // edges are wanted.
    return glm::distance(At(a), At(b)) / std::min(wanted, m_longest);
  }

  // True if the triangle's own normal is within about 72 degrees of the normals at all three
  // corners. A triangle without area fails, since 0 is not greater than 0.
  bool FacesOut(const Triangle& corners) const {
    const Vec3 area = glm::cross(At(corners[1]) - At(corners[0]), At(corners[2]) - At(corners[0]));
    return std::ranges::all_of(corners, [&](Index corner) {
      return glm::dot(area, m_vertices[corner].normal) > 0.3f * glm::length(area);
    });
  }

  // The vertex must be one of the corners, as the last case is not checked. Applied twice, this
  // gives the third corner: in {7, 8, 9}, 8 leads to 9 and 9 to 7.
  Index After(Index triangle, Index vertex) const {
    const Triangle& corners = m_triangles[triangle];
    return corners[0] == vertex ? corners[1] : corners[1] == vertex ? corners[2] : corners[0];
  }

  // The triangle in which `to` follows `from`.
  std::optional<Index> Along(Index from, Index to) const {
    for (const Index triangle : m_vertices[from].triangles) {
      if (After(triangle, from) == to) return triangle;
    }
    return std::nullopt;
  }

  void Link() {
    for (Vertex& vertex : m_vertices) vertex.triangles.clear();
    for (Index i = 0; i < m_triangles.size(); ++i) {
      for (const Index corner : m_triangles[i]) m_vertices[corner].triangles.push_back(i);
    }
  }

  void Replace(Index triangle, Triangle corners) {
    for (const Index corner : m_triangles[triangle]) std::erase(m_vertices[corner].triangles, triangle);
    m_triangles[triangle] = corners;
    // kGone names vertex 0 three times, so linking it would give that vertex dead triangles.
    if (corners == kGone) return;
    for (const Index corner : corners) m_vertices[corner].triangles.push_back(triangle);
  }

  // An edge between two triangles is visited from both, once in each direction, so a collapse is
  // tried toward either end. Visits rewrite triangles in place but never add one, which keeps the
  // loop valid, and the corners are read afresh for each k.
  void ForEachEdge(void (Remesher::*visit)(Index, Index)) {
    for (const Triangle& triangle : m_triangles) {
      for (int k = 0; k < 3 && triangle != kGone; ++k) (this->*visit)(triangle[k], triangle[(k + 1) % 3]);
    }
  }

  std::optional<Index> SplitIfLong(Index a, Index b) {
    if (Stretch(a, b) < 1.4f) return std::nullopt;
    const Vec3 middle = (At(a) + At(b)) / 2.0f;
    m_vertices.push_back({middle, NormalAt(m_field, middle), m_edgeLength(middle)});
    return m_vertices.size() - 1;
  }

  Triangle Moved(Index triangle, Index gone, Index kept) const {
    Triangle corners = m_triangles[triangle];
    if (std::ranges::count(corners, kept)) return kGone;
    std::ranges::replace(corners, gone, kept);
    return corners;
  }

  bool CollapsesWell(Index gone, Index kept) const {
    if (glm::dot(m_vertices[gone].normal, m_vertices[kept].normal) < 0.6f)
      return false;  // it would blunt a tip
    int sharedNeighbours = 0;
    for (const Index triangle : m_vertices[gone].triangles) {
      const Index neighbour = After(triangle, gone);
      const Triangle moved = Moved(triangle, gone, kept);
      // On a closed surface, the two corners that face the edge are the neighbours that both ends
      // should share.
      sharedNeighbours += Along(kept, neighbour).has_value();
      if (Stretch(kept, neighbour) > 1.4f) return false;
      // A triangle that is folded already does not stand in the way.
      if (moved != kGone && !FacesOut(moved) && FacesOut(m_triangles[triangle])) return false;
    }
    return sharedNeighbours == 2;  // more, and it would pinch the surface
  }

  // A tiny edge goes in any case, which undoes the knots that a grid leaves where the surface grazes it.
  void CollapseIfShort(Index gone, Index kept) {
    // Where 0.01 is wanted, an edge of 0.003 goes outright, one of 0.005 only if it collapses
    // well, and one of 0.008 stays.
    const float stretch = Stretch(gone, kept);
    if (stretch > 0.75f || (stretch > 0.35f && !CollapsesWell(gone, kept))) return;
    // The list is copied because Replace edits it during the walk.
    for (const Index triangle : std::vector(m_vertices[gone].triangles))
      Replace(triangle, Moved(triangle, gone, kept));
    DropFins(kept);
  }

  // Pairs of triangles that lie back to back.
  void DropFins(Index vertex) {
    const std::vector<Index> around = m_vertices[vertex].triangles;
    for (const Index a : around) {
      for (const Index b : around) {
        if (m_triangles[a] == kGone || m_triangles[b] == kGone) continue;
        const Index nextInA = After(a, vertex);
        const Index nextInB = After(b, vertex);
        if (After(a, nextInA) != nextInB || After(b, nextInB) != nextInA) continue;
        Replace(a, kGone);
        Replace(b, kGone);
      }
    }
  }

  void FlipIfBetter(Index a, Index b) {
    const std::optional<Index> left = Along(a, b);
    const std::optional<Index> right = Along(b, a);
    if (!left || !right) return;
    const Index c = After(*left, b);
    const Index d = After(*right, a);
    const auto valence = [&](Index vertex) { return static_cast<int>(m_vertices[vertex].triangles.size()); };
    const bool folded = !FacesOut(m_triangles[*left]) || !FacesOut(m_triangles[*right]);
    // A flip takes one triangle each from a and b and gives one each to c and d. The summed
    // squares of the deviations from six fall only if this difference is above 2: valences 7, 7,
    // 5, 5 give 4 and all become 6, while 6, 6, 5, 5 give 2 and would merely trade places. Folded
    // pairs skip the test.
    if (!folded && valence(a) + valence(b) - valence(c) - valence(d) <= 2) return;
    // If c and d are joined already, the flip would double their edge.
    if (c == d || Along(c, d) || !FacesOut({a, d, c}) || !FacesOut({b, c, d})) return;
    Replace(*left, {a, d, c});
    Replace(*right, {b, c, d});
  }

  void Relax() {
    for (Index i = 0; i < m_vertices.size(); ++i) {
      Vertex& vertex = m_vertices[i];
      // A collapsed vertex keeps its slot but has no neighbours, and sum.w would be 0.
      if (vertex.triangles.empty()) continue;
      Vec4 sum{0};
      for (const Index triangle : vertex.triangles) {
        const Vertex& neighbour = m_vertices[After(triangle, i)];
        // Neighbours that want shorter edges pull harder, which gathers vertices where detail is
        // asked for.
        sum += Vec4(neighbour.position - vertex.position, 1) / neighbour.edgeLength;
      }
      const Vec3 step = Vec3(sum) / sum.w * 0.7f;
      // The part of the step along the normal is taken out, so the vertex slides over the surface,
      // and projecting removes the drift that is left.
      vertex.position =
          Project(m_field, vertex.position + step - vertex.normal * glm::dot(step, vertex.normal));
      vertex.edgeLength = m_edgeLength(vertex.position);
      vertex.normal = NormalAt(m_field, vertex.position, std::min(vertex.edgeLength, m_longest) / 2);
    }
  }

  const Field& m_field;
  const std::function<float(Vec3)>& m_edgeLength;
  float m_longest = 0;
  std::vector<Vertex> m_vertices;
  std::vector<Triangle> m_triangles;
};

}  // namespace

Surface MeshEvenly(const Field& field, const Box& bounds, float finest,
                   const std::function<float(Vec3)>& edgeLength) {
  constexpr int kRounds = 14;
  Remesher remesher(MeshField(field, bounds, finest), field, edgeLength);
  // The doubling cap lets the mesh coarsen gradually: with finest at 0.002 it is 0.004, then 0.008
  // and so on.
  for (int round = 1; round <= kRounds; ++round) remesher.Round(finest * std::pow(2.0f, round));
  return remesher.Result();
}

}  // namespace velmo::bake
