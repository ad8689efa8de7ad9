#pragma once

#include <glm/ext/vector_uint4_sized.hpp>
#include <optional>

#include "engine/render/image.h"
#include "engine/render/revision.h"

namespace velmo {

struct Bounds {
  Vec3 low{1e30f};
  Vec3 high{-1e30f};

  bool IsEmpty() const { return low.x > high.x; }
  Vec3 Centre() const { return (low + high) / 2.0f; }
  Vec3 Corner(int index) const;  // 0 to 7
  void Include(Vec3 point) { *this = {glm::min(low, point), glm::max(high, point)}; }
  void Include(const Bounds& other) { *this = {glm::min(low, other.low), glm::max(high, other.high)}; }
  Bounds Transformed(const Mat4& matrix) const;
};

// Triangles, clockwise when seen from the front. Whoever changes a mesh that may have been drawn calls
// `revision.Advance()`.
struct Mesh {
  // As many as the smallest uniform block of GLES 3 holds.
  static constexpr std::size_t kMostBones = 341;

  struct Vertex {
    Vec3 position{0};
    Vec3 normal = kUp;
    Vec2 uv{0};
    Pixel color{255};
  };
  struct Influence {
    glm::u16vec4 bones{0};
    Vec4 weights{1, 0, 0, 0};  // add up to 1
  };
  // A run of `indices` that is drawn with one material.
  struct SubMesh {
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
  };
  struct BlendShape {
    struct Offset {
      std::uint32_t vertex = 0;
      Vec3 position{0};
      Vec3 normal{0};
    };

    std::string name;
    std::vector<Offset> offsets;  // only of the vertices that move
  };

  // A square of edge 1 about the origin that faces -z, with the whole texture upright on it.
  static std::shared_ptr<Mesh> Quad();

  // For a mesh of one sub-mesh that is made anew in every frame; the memory is kept. A quad shows the whole
  // texture to those who see `right` and `up` point that way.
  void ClearQuads();
  void AddQuad(Vec3 centre, Vec3 right, Vec3 up, Pixel color);

  std::optional<int> FindBlendShape(std::string_view shapeName) const;
  Bounds Extent() const;

  std::string name;
  std::vector<Vertex> vertices;
  std::vector<std::uint32_t> indices;
  std::vector<SubMesh> subMeshes;
  std::vector<Influence> influences;  // one for each vertex, or none
  std::vector<Mat4> bindPoses;        // for each bone, from the mesh's space into the bone's
  std::vector<BlendShape> blendShapes;
  Revision revision;
};

}  // namespace velmo
