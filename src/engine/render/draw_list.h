#pragma once

#include <optional>
#include <span>

#include "engine/render/texture.h"

namespace velmo {

// Flat triangles, drawn in the order given over everything that the cameras and their effects have drawn.
// Positions are pixels from the bottom left of the screen. Triangles that follow one another with the same
// texture and clip make one batch.
class DrawList {
 public:
  struct Vertex {
    Vec2 position{0};
    Vec2 uv{0};
    Pixel color{255};  // multiplies the texture
  };
  struct Clip {
    glm::ivec2 low{0};
    glm::ivec2 high{0};  // the first pixel outside

    bool operator==(const Clip&) const = default;
  };
  struct Batch {
    const Texture* texture;
    std::optional<Clip> clip;
    std::size_t firstVertex;
    std::size_t vertexCount;
  };

  // Holds for what is added from now on.
  void SetClip(std::optional<Clip> clip) { m_clip = clip; }

  // Three vertices a triangle, in either winding. The texture must live until the list is drawn; without one
  // the colours stand alone, which is cheaper.
  void AddTriangles(const Texture* texture, std::span<const Vertex> vertices);
  // An upright rectangle; `uvLow` goes to the corner `low`.
  void AddRectangle(const Texture* texture, Vec2 low, Vec2 high, Vec2 uvLow, Vec2 uvHigh, Pixel color);

  // Keeps the memory.
  void Clear();

  std::span<const Vertex> Vertices() const { return m_vertices; }
  std::span<const Batch> Batches() const { return m_batches; }

 private:
  std::vector<Vertex> m_vertices;
  std::vector<Batch> m_batches;
  std::optional<Clip> m_clip;
};

}  // namespace velmo
