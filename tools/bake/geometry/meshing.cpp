/*
 * Turns fields and parametric shapes into quad surfaces. For a field, SurfaceNet halves the grid
 * down to single cells, drops blocks far from the surface, puts a vertex in each crossed cell and
 * only then joins them, because a quad needs the vertices of all four cells around its edge. Sheet
 * lays out a regular grid of points, and Loft and Lathe are built on it by bending that grid
 * around a path or an axis.
 */
#include "bake/geometry/meshing.h"

#include <numbers>
#include <unordered_map>

namespace velmo::bake {
namespace {

using Cell = glm::ivec3;

// One vertex in each cell that the surface crosses, and a quad across each crossed edge of the grid.
class SurfaceNet {
 public:
  // The margin leaves room around the bounds, and m_end is exclusive: bounds of -0.1 to 0.1 with
  // cells of 0.05 give first -3 and end 4, which Place spreads from -0.175 to 0.175.
  SurfaceNet(const Field& field, const Box& bounds, float cell)
      : m_field(field),
        m_cell(cell),
        m_first(Cell(glm::floor(bounds.min / cell)) - 1),
        m_end(Cell(glm::ceil(bounds.max / cell)) + 2) {}

  Surface Build() {
    Search(m_first, m_end);
    for (Cell cell : m_crossed) {
      for (int axis = 0; axis < 3; ++axis) Connect(cell, axis);
    }
    return std::move(m_surface);
  }

 private:
  // Half a cell back, so that a row of vertices lies on x = 0.
  Vec3 Place(Vec3 corner) const { return (corner - 0.5f) * m_cell; }

  // Packs 21 bits for each axis, so a grid must stay below about two million cells a side. The 1
  // added keeps the offset from going negative when Connect asks for the neighbours before
  // m_first.
  std::uint64_t Key(Cell cell) const {
    const glm::vec<3, std::uint64_t> offset(cell - m_first + 1);
    return offset.x << 42 | offset.y << 21 | offset.z;
  }

  // Remembered, because neighbouring cells share corners and Connect asks for them again.
  float Level(Cell corner) {
    const auto [entry, isNew] = m_levels.try_emplace(Key(corner));
    if (isNew) entry->second = m_field(Place(corner));
    return entry->second;
  }

  void Search(Cell first, Cell end) {
    const Cell size = end - first;
    if (size == Cell(1)) return AddVertex(first);
    const float reach = glm::length(Vec3(size)) * m_cell;  // twice what an exact field would need
    if (std::abs(m_field(Place(Vec3(first + end) / 2.0f))) > reach) return;
    const int axis = size.x >= size.y && size.x >= size.z ? 0 : size.y >= size.z ? 1 : 2;
    Cell lowerEnd = end;
    Cell upperFirst = first;
    lowerEnd[axis] = upperFirst[axis] = first[axis] + size[axis] / 2;
    Search(first, lowerEnd);
    Search(upperFirst, end);
  }

  void AddVertex(Cell cell) {
    const auto corner = [&](int bits) { return cell + Cell(bits & 1, bits >> 1 & 1, bits >> 2); };
    float levels[8];
    for (int i = 0; i < 8; ++i) levels[i] = Level(corner(i));
    Vec4 crossings{0};
    for (int from = 0; from < 8; ++from) {
      // Where `from` already has the bit, `to` is the same corner and is skipped, so each of the
      // 12 edges counts once.
      for (int to : {from | 1, from | 2, from | 4}) {
        if ((levels[from] < 0) == (levels[to] < 0)) continue;
        const float t = levels[from] / (levels[from] - levels[to]);
        crossings += Vec4(glm::mix(Vec3(corner(from)), Vec3(corner(to)), t), 1);
      }
    }
    if (crossings.w == 0) return;
    const Vec3 rough = Place(Vec3(crossings) / crossings.w);
    const Vec3 exact = Project(m_field, rough);
    // Where the projection strays a cell or more, the mean of the crossings serves instead, so
    // that quads don't fold over.
    const Vec3 position = glm::distance(rough, exact) < m_cell ? exact : rough;
    m_vertices[Key(cell)] = m_surface.AddVertex(position, NormalAt(m_field, position, m_cell / 3));
    m_crossed.push_back(cell);
  }

  // Handles only the edge that leaves the cell's lowest corner along the axis. The other edges
  // belong to neighbours, so no quad is made twice.
  void Connect(Cell cell, int axis) {
    Cell along{0}, u{0}, v{0};
    along[axis] = u[(axis + 1) % 3] = v[(axis + 2) % 3] = 1;
    const bool inside = Level(cell) < 0;
    if (inside == (Level(cell + along) < 0)) return;
    // Keeps the corners counterclockwise as seen from outside, whichever end of the edge is
    // inside.
    if (!inside) std::swap(u, v);
    std::uint32_t quad[4];
    int count = 0;
    for (Cell around : {cell, cell - u, cell - u - v, cell - v}) {
      const auto vertex = m_vertices.find(Key(around));
      if (vertex == m_vertices.end()) return;
      quad[count++] = vertex->second;
    }
    m_surface.AddQuad(quad[0], quad[1], quad[2], quad[3]);
  }

  const Field& m_field;
  float m_cell;
  Cell m_first;
  Cell m_end;
  std::unordered_map<std::uint64_t, float> m_levels;
  std::unordered_map<std::uint64_t, std::uint32_t> m_vertices;
  std::vector<Cell> m_crossed;
  Surface m_surface;
};

Vec2 OnCircle(float turns) {
  const float angle = 2 * std::numbers::pi_v<float> * turns;
  return {std::cos(angle), std::sin(angle)};
}

}  // namespace

Surface MeshField(const Field& field, const Box& bounds, float cell) {
  return SurfaceNet(field, bounds, cell).Build();
}

void ProjectOnto(Surface& surface, const Field& field) {
  for (std::size_t i = 0; i < surface.positions.size(); ++i) {
    surface.positions[i] = Project(field, surface.positions[i]);
    surface.normals[i] = NormalAt(field, surface.positions[i]);
  }
}

Surface Sheet(int columns, int rows, const std::function<Vec3(Vec2 uv)>& point) {
  Surface sheet;
  for (int row = 0; row <= rows; ++row) {
    for (int column = 0; column <= columns; ++column) {
      const Vec2 uv = Vec2(column, row) / Vec2(columns, rows);
      const std::uint32_t vertex = sheet.AddVertex(point(uv), kUp, uv);
      // A row holds columns + 1 vertices: with 8 columns, vertex 10 closes the quad 0, 1, 10, 9.
      if (row > 0 && column > 0)
        sheet.AddQuad(vertex - columns - 2, vertex - columns - 1, vertex, vertex - 1);
    }
  }
  sheet.SmoothNormals();
  return sheet;
}

Surface Loft(const Tube& tube) {
  return Sheet(tube.sides, tube.segments, [&](Vec2 uv) {
    // At the ends this reaches past 0 and 1, where Spline carries its last stretch on, so the ends
    // have a direction too.
    const Vec3 along = Spline(tube.path, uv.y + 0.01f) - Spline(tube.path, uv.y - 0.01f);
    const Vec3 across = glm::normalize(glm::cross(along, Spline(tube.facing, uv.y)));
    const Vec3 facing = glm::normalize(glm::cross(across, along));
    // A spline can dip below 0 between its keys, which would turn the ellipse inside out.
    const Vec2 offset = OnCircle(uv.x) * glm::max(Spline(tube.radii, uv.y), 0.0f);
    return Spline(tube.path, uv.y) + across * offset.x - facing * offset.y;
  });
}

Surface Lathe(const std::vector<Vec2>& profile, int sides) {
  Surface surface;
  // Each run between doubled points becomes its own sheet, smoothed before it is appended, which
  // keeps the edge sharp. Points A, B, B, C give the runs A to B and B to C.
  for (std::size_t first = 0, last = 0; last + 1 < profile.size(); first = ++last) {
    while (last + 1 < profile.size() && profile[last + 1] != profile[last]) ++last;
    const int rows = last - first;
    if (rows == 0) continue;
    surface.Append(Sheet(sides, rows, [&](Vec2 uv) {
      // Rounded, since uv.y * rows may land just below the whole row number.
      const Vec2 point = profile[first + std::lround(uv.y * rows)];
      const Vec2 around = OnCircle(uv.x) * point.x;
      return Vec3(around.x, point.y, around.y);
    }));
  }
  return surface;
}

}  // namespace velmo::bake
