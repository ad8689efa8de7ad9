/*
 * Cuts a triangle mesh along lines given as signed distances, and keeps, removes or colours what
 * lies inside them. Keep, Remove, Paint and Darken all go through Mark, which refines and cuts the
 * mesh border by border and then answers for each triangle; even painting therefore adds vertices.
 * Colours belong to triangles, so m_colors must stay parallel to m_triangles through each change.
 * CloseHems works on the edges that are open when it is called, so it belongs after the cutting,
 * and ToPrimitive finally turns triangle colours into vertex colours.
 */
#include "bake/figure/cloth.h"

#include <set>

namespace velmo::bake {
namespace {

using Index = std::uint32_t;
using Vertex = Cloth::Vertex;

constexpr float kOnLine = 1e-4f;

// The result is not pinned, whatever the ends are; callers set that themselves.
Vertex Between(const Vertex& a, const Vertex& b, float t) {
  return {glm::mix(a.position, b.position, t), glm::normalize(glm::mix(a.normal, b.normal, t)),
          glm::mix(a.rest, b.rest, t), glm::mix(a.restNormal, b.restNormal, t)};
}

// How far from `a` to `b` the border is crossed.
float Crossing(const Cloth::Border& border, const Vertex& a, const Vertex& b) {
  // Bisection, which needs the ends on different sides. Nine steps, from 0.25 down to about 0.001,
  // bring t within about 0.001 of a crossing.
  const bool startsInside = border(a) < 0;
  float t = 0.5f;
  for (float step = 0.25f; step > 5e-4f; step /= 2)
    t += (border(Between(a, b, t)) < 0) == startsInside ? step : -step;
  return t;
}

Color Shaded(Color color, float shade) { return {Vec3(color) * shade, color.a}; }

}  // namespace

float Level(const Cloth::Area& area, const Vertex& vertex) {
  // An area without borders yields -1, which is inside everywhere; Mark likewise marks each
  // triangle then.
  float level = -1;
  for (const Cloth::Border& border : area) level = std::max(level, border(vertex));
  return level;
}

Cloth::Cloth(const Surface& surface, const Body& body, Color color)
    : m_colors(surface.TriangleCount(), color) {
  for (std::size_t i = 0; i < surface.positions.size(); ++i) {
    const Vec3 position = surface.positions[i];
    const Vec3 normal = surface.normals[i];
    const Mat4 toRest = body.Locate(position).toRest;
    // The normal goes in with w = 0, so that the matrix turns it without shifting it.
    AddVertex({position, normal, toRest * Vec4(position, 1), toRest * Vec4(normal, 0)});
  }
  for (auto corner = surface.indices.begin(); corner != surface.indices.end(); corner += 3) {
    m_triangles.push_back({corner[0], corner[1], corner[2]});
  }
}

Index Cloth::AddVertex(const Vertex& vertex) {
  m_vertices.push_back(vertex);
  return m_vertices.size() - 1;
}

void Cloth::Keep(const Area& area) { KeepTriangles(Mark(area), true); }

void Cloth::Remove(const Area& area) { KeepTriangles(Mark(area), false); }

void Cloth::Paint(const Area& area, Color color) {
  const std::vector<bool> inside = Mark(area);
  for (std::size_t i = 0; i < inside.size(); ++i) {
    if (inside[i]) m_colors[i] = color;
  }
}

void Cloth::Darken(const Area& area, float shade) {
  const std::vector<bool> inside = Mark(area);
  for (std::size_t i = 0; i < inside.size(); ++i) {
    if (inside[i]) m_colors[i] = Shaded(m_colors[i], shade);
  }
}

void Cloth::Lift(float height) {
  // The rest position stays, so a line drawn in the rest pose still falls on the same vertices.
  for (Vertex& vertex : m_vertices) vertex.position += vertex.normal * height;
}

void Cloth::KeepTriangles(const std::vector<bool>& marks, bool wanted) {
  constexpr Index kUnused = ~0u;
  const Cloth whole = *this;
  m_vertices.clear();
  m_triangles.clear();
  m_colors.clear();
  // Maps old vertices to new ones, so that triangles go on sharing them and vertices no longer
  // used are dropped.
  std::vector<Index> renumbered(whole.m_vertices.size(), kUnused);
  for (std::size_t i = 0; i < marks.size(); ++i) {
    if (marks[i] != wanted) continue;
    for (Index& corner : m_triangles.emplace_back(whole.m_triangles[i])) {
      if (renumbered[corner] == kUnused) renumbered[corner] = AddVertex(whole.m_vertices[corner]);
      corner = renumbered[corner];
    }
    m_colors.push_back(whole.m_colors[i]);
  }
}

std::vector<bool> Cloth::Mark(const Area& area) {
  for (const Border& border : area) {
    // Each round halves an edge at most once, so two rounds can quarter it where the border
    // curves. This comes before the cut, which follows the border only at the points where it
    // crosses edges.
    for (int round = 0; round < 2; ++round) Refine(border, area);
    Cut(border, area);
  }
  std::vector<bool> inside;
  for (const auto& [a, b, c] : m_triangles) {
    const Vertex centre = Between(Between(m_vertices[a], m_vertices[b], 0.5f), m_vertices[c], 1 / 3.0f);
    inside.push_back(std::ranges::all_of(area, [&, a = a, b = b, c = c](const Border& border) {
      // After the cut, corners on the line count for about nothing and the remaining ones decide.
      // The centre settles it for a triangle with all three corners on the line.
      return border(m_vertices[a]) + border(m_vertices[b]) + border(m_vertices[c]) + border(centre) < 0;
    }));
  }
  return inside;
}

void Cloth::Split(const EdgeSplitter& split) {
  const std::vector<Color> colors = std::exchange(m_colors, {});
  // The pieces of a divided triangle inherit its colour.
  for (const std::size_t origin : SplitEdges(m_triangles, split)) m_colors.push_back(colors[origin]);
}

// Halves the edges near which the border turns too sharply for them.
void Cloth::Refine(const Border& border, const Area& area) {
  constexpr float kTolerance = 0.0013f;
  std::vector<float> levels;
  // Taken before the split and still valid during it, because just the edges of the old triangles
  // are offered, not those of new vertices.
  for (const Vertex& vertex : m_vertices) levels.push_back(border(vertex));
  Split([&](Index a, Index b) -> std::optional<Index> {
    const float reach = glm::distance(m_vertices[a].rest, m_vertices[b].rest) / 2;
    if (std::min(std::abs(levels[a]), std::abs(levels[b])) > reach) return std::nullopt;
    Vertex middle = Between(m_vertices[a], m_vertices[b], 0.5f);
    const float level = border(middle);
    // With an edge 0.02 long, reach is 0.01. If both ends are at 0.004 and the middle at 0.001,
    // the level is 0.003 off the average and well within 0.007 of the border, so the edge is
    // halved.
    const bool straight = std::abs(level - (levels[a] + levels[b]) / 2) < kTolerance;
    if (straight || std::abs(level) > reach * 0.7f || Level(area, middle) > reach) return std::nullopt;
    // The middle of an edge between two pinned vertices is taken to lie on their line, and must
    // not slide off it later.
    middle.pinned = m_vertices[a].pinned && m_vertices[b].pinned;
    return AddVertex(middle);
  });
}

// A vertex that is nearly on the border slides onto it, which leaves no slivers; other edges are split.
void Cloth::Cut(const Border& border, const Area& area) {
  constexpr float kSlide = 0.3f;
  std::vector<float> levels;
  for (const Vertex& vertex : m_vertices) levels.push_back(border(vertex));
  const auto crossing = [&](Index a, Index b) -> std::optional<std::pair<float, Vertex>> {
    // An end within kOnLine of the border counts as on it, so an edge that merely touches the
    // border there is not crossed.
    if (std::min(levels[a], levels[b]) > -kOnLine || std::max(levels[a], levels[b]) < kOnLine)
      return std::nullopt;
    const float t = Crossing(border, m_vertices[a], m_vertices[b]);
    Vertex vertex = Between(m_vertices[a], m_vertices[b], t);
    vertex.pinned = true;
    // A border runs on beyond the area; far outside the others there is no need to cut along it.
    if (Level(area, vertex) > 0.03f) return std::nullopt;
    return std::pair(t, vertex);
  };

  for (const Triangle& triangle : m_triangles) {
    for (int k = 0; k < 3; ++k) {
      const Index from = triangle[k];
      // From levels -0.002 to 0.006 the crossing is near 0.25, so the first vertex slides; seen
      // from the other end it is 0.75, too far. Pinned vertices stay, since moving them would bend
      // an earlier cut, and their edges are split instead.
      const auto found = m_vertices[from].pinned ? std::nullopt : crossing(from, triangle[(k + 1) % 3]);
      if (!found || found->first > kSlide) continue;
      m_vertices[from] = found->second;
      // Marks the vertex as on the line, so its edges are neither slid along nor split again for
      // this border.
      levels[from] = 0;
    }
  }
  for (std::size_t i = 0; i < levels.size(); ++i) m_vertices[i].pinned |= std::abs(levels[i]) <= kOnLine;
  Split([&](Index a, Index b) -> std::optional<Index> {
    const auto found = crossing(a, b);
    return found ? std::optional(AddVertex(found->second)) : std::nullopt;
  });
}

void Cloth::CloseHems(const Field& beneath) {
  constexpr float kDepth = 0.002f;
  std::set<std::pair<Index, Index>> edges;
  // Edges are kept with their direction. Neighbours wound the same way run along a shared edge in
  // opposite directions, so an edge without its reverse is open.
  for (const auto& [a, b, c] : m_triangles) edges.insert({{a, b}, {b, c}, {c, a}});
  std::map<Index, Index> turnedIn;
  const auto inner = [&](Index outer) {
    if (turnedIn.contains(outer)) return turnedIn[outer];
    Vertex vertex = m_vertices[outer];
    // Aims 0.002 below the surface beneath, where the field is -0.002, so the rim sinks in. One
    // inner vertex per outer one keeps adjoining strips joined.
    vertex.position = Project([&](Vec3 point) { return beneath(point) + kDepth; }, vertex.position);
    return turnedIn[outer] = AddVertex(vertex);
  };
  // The count is taken beforehand, so the strips' own open edges are not turned in again.
  for (std::size_t i = 0, count = m_triangles.size(); i < count; ++i) {
    for (int k = 0; k < 3; ++k) {
      const Index from = m_triangles[i][k];
      const Index to = m_triangles[i][(k + 1) % 3];
      if (edges.contains({to, from})) continue;
      m_triangles.insert(m_triangles.end(), {{to, from, inner(from)}, {to, inner(from), inner(to)}});
      m_colors.resize(m_triangles.size(), Shaded(m_colors[i], 0.68f));
    }
  }
}

void Cloth::Append(const Cloth& other) {
  // Read before the other's vertices are added, as its indices shift by exactly this many.
  const Index first = m_vertices.size();
  for (const auto& [a, b, c] : other.m_triangles) m_triangles.push_back({first + a, first + b, first + c});
  m_vertices.insert(m_vertices.end(), other.m_vertices.begin(), other.m_vertices.end());
  m_colors.insert(m_colors.end(), other.m_colors.begin(), other.m_colors.end());
}

// A vertex on the line between two colours is written once for each.
Model::Primitive Cloth::ToPrimitive() const {
  Model::Primitive primitive;
  std::map<std::tuple<Index, float, float, float>, Index> written;
  for (std::size_t i = 0; i < m_triangles.size(); ++i) {
    const Color color = m_colors[i];
    for (const Index corner : m_triangles[i]) {
      const auto [entry, isNew] = written.try_emplace({corner, color.r, color.g, color.b});
      if (isNew) {
        // Surface vertices and colours are added in pairs, so both share an index. Vertices that
        // no triangle uses are not written.
        entry->second = primitive.surface.AddVertex(m_vertices[corner].position, m_vertices[corner].normal);
        primitive.colors.push_back(color);
      }
      primitive.surface.indices.push_back(entry->second);
    }
  }
  return primitive;
}

}  // namespace velmo::bake
