/*
 * Gathers triangles in one vertex array and notes which stretch of it each batch covers.
 */
#include "engine/render/draw_list.h"

namespace velmo {

void DrawList::AddTriangles(const Texture* texture, std::span<const Vertex> vertices) {
  // Only the last batch can grow: textures A, B, A make three batches, which keeps the drawing
  // order.
  if (m_batches.empty() || m_batches.back().texture != texture || m_batches.back().clip != m_clip) {
    m_batches.push_back({texture, m_clip, m_vertices.size(), 0});
  }
  m_vertices.insert(m_vertices.end(), vertices.begin(), vertices.end());
  m_batches.back().vertexCount += vertices.size();
}

void DrawList::AddRectangle(const Texture* texture, Vec2 low, Vec2 high, Vec2 uvLow, Vec2 uvHigh,
                            Pixel color) {
  const Vertex first{low, uvLow, color};
  const Vertex second{{high.x, low.y}, {uvHigh.x, uvLow.y}, color};
  const Vertex third{high, uvHigh, color};
  const Vertex fourth{{low.x, high.y}, {uvLow.x, uvHigh.y}, color};
  const Vertex triangles[] = {first, second, third, first, third, fourth};
  AddTriangles(texture, triangles);
}

// The clip goes as well, so what is added next is unclipped until SetClip is called again.
void DrawList::Clear() {
  m_vertices.clear();
  m_batches.clear();
  m_clip.reset();
}

}  // namespace velmo
