#pragma once

#include "bake/figure/body.h"
#include "bake/figure/edge_split.h"

namespace velmo::bake {

// A surface that is cut and coloured along clean lines, wherever they fall on its triangles.
class Cloth {
 public:
  struct Vertex {
    Vec3 position;  // in the stance
    Vec3 normal;
    Vec3 rest;  // in the T pose, where patterns are drawn
    Vec3 restNormal;
    bool pinned = false;  // it lies on a line that has been cut
  };

  // Roughly the distance from a line; negative on its inner side.
  using Border = std::function<float(const Vertex&)>;
  // What is inside all of them.
  using Area = std::vector<Border>;

  Cloth(const Surface& surface, const Body& body, Color color);

  void Keep(const Area& area);
  void Remove(const Area& area);
  void Paint(const Area& area, Color color);
  void Darken(const Area& area, float shade);
  void Lift(float height);
  // Turns every open edge in until it meets the field's surface, so that the cloth has a thickness and nobody
  // sees under it.
  void CloseHems(const Field& beneath);
  void Append(const Cloth& other);

  // With colours, but without weights.
  Model::Primitive ToPrimitive() const;

 private:
  // Cuts along the area's borders, and tells for each triangle whether it is inside.
  std::vector<bool> Mark(const Area& area);
  void Refine(const Border& border, const Area& area);
  void Cut(const Border& border, const Area& area);
  void Split(const EdgeSplitter& split);
  void KeepTriangles(const std::vector<bool>& marks, bool wanted);
  std::uint32_t AddVertex(const Vertex& vertex);

  std::vector<Vertex> m_vertices;
  std::vector<Triangle> m_triangles;
  std::vector<Color> m_colors;  // of the triangles
};

float Level(const Cloth::Area& area, const Cloth::Vertex& vertex);

}  // namespace velmo::bake
