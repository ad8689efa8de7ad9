#pragma once

#include "engine/render/draw_list.h"
#include "engine/ui/layout/node.h"
#include "engine/ui/paint/sheet.h"

namespace velmo {

// Turns what widgets draw, in the units of their boxes, into triangles. It clips them itself, so that a clip
// does not end a batch.
class Painter {
 public:
  // The points p for which dot(p - origin, inward) is not negative.
  struct HalfPlane {
    Vec2 origin;
    Vec2 inward;
  };

  Painter(DrawList& list, Sheet& sheet, Box screen) : m_list(list), m_sheet(sheet), m_screen(screen) {}

  // What follows has that spot's warp, clip and alpha.
  void MoveTo(const Spot& spot);
  // Both last until the next move.
  void ClipTo(const Box& box) { m_spot.clip = m_spot.Visible(box); }
  void KeepOnly(HalfPlane first, HalfPlane second);

  const Box& Screen() const { return m_screen; }
  // To the nearest whole pixels.
  template <class T>
  T Snap(T units) const {
    return glm::round(units * m_spot.pixelsPerUnit) / m_spot.pixelsPerUnit;
  }

  void Fill(const Box& box, Color color);
  void FillRounded(const Box& box, float radius, Color color);
  // Shows what lies in `box` of a texture that is spread over `whole`.
  void DrawTexture(const Texture& texture, const Box& whole, const Box& box, float radius, Color color);
  void DrawSprite(const std::shared_ptr<Atlas>& atlas, const Atlas::Entry& entry, const Box& box,
                  float radius, Color color);
  void DrawGlyph(Font& font, std::uint32_t glyph, float em, Vec2 pen, Color color);

 private:
  struct Corner {
    Vec2 point;
    Vec2 uv;
    float alpha = 1;
  };
  // Convex, with room for what clipping adds to a quad.
  struct Polygon {
    Corner corners[10];
    int count = 0;

    void Keep(const HalfPlane& half);
  };
  struct Brush {
    const Texture* texture;
    Color color;
  };

  Box Snapped(const Box& box) const { return {Snap(box.min), Snap(box.max)}; }
  Vec2 SheetUv(Vec2 texel) const { return texel / Vec2(m_sheet.Pixels().Size()); }
  Brush PlainBrush(const Box& box, Color color) const;
  // `uvs.min` goes to the bottom left.
  void AddQuad(const Brush& brush, const Box& box, const Box& uvs);
  template <class UvAt>
  void AddRounded(const Brush& brush, const Box& box, float radius, UvAt uvAt);
  void Add(const Brush& brush, Polygon polygon);

  DrawList& m_list;
  Sheet& m_sheet;
  Box m_screen;
  Spot m_spot;
  std::optional<std::pair<HalfPlane, HalfPlane>> m_kept;
};

}  // namespace velmo
