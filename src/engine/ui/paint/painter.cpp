/*
 * Builds fills, textures, sprites and glyphs as convex polygons and passes them to the draw list
 * as triangles. MoveTo sets the spot for the calls that follow and must come before ClipTo or
 * KeepOnly, which narrow it. The shapes are laid out in unwarped units, mostly on whole pixels,
 * and all go through Add, which cuts, warps, clips and splits them.
 */
#include "engine/ui/paint/painter.h"

#include <algorithm>
#include <array>

namespace velmo {
namespace {

// Above this many pixels, a plain colour saves more by going without the sheet than its own batch costs.
constexpr float kLargeArea = 200 * 200;
// Above this em in pixels, nobody sees where within a pixel a glyph begins.
constexpr float kLargestPhasedEm = 40;

}  // namespace

void Painter::MoveTo(const Spot& spot) {
  m_spot = spot;
  // Snapped reads m_spot.pixelsPerUnit, so the spot has to be copied first.
  m_spot.clip = Snapped(spot.clip);
  m_kept.reset();
}

void Painter::KeepOnly(HalfPlane first, HalfPlane second) { m_kept = {first, second}; }

Painter::Brush Painter::PlainBrush(const Box& box, Color color) const {
  const Vec2 pixels = box.Size() * m_spot.pixelsPerUnit;
  // A box of 300 by 200 pixels goes without a texture, while one of exactly 200 by 200 still
  // shares the sheet's batch.
  return {pixels.x * pixels.y > kLargeArea ? nullptr : &m_sheet.Pixels(), color};
}

void Painter::Fill(const Box& box, Color color) {
  if (box.IsEmpty()) return;
  const Vec2 white = SheetUv(m_sheet.WhiteTexel());
  Box snapped = Snapped(box);
  // The height is snapped by itself, so that equal lines look equal wherever they lie. At one
  // pixel per unit, a line from 0.4 to 1.6 becomes 1 high; snapping its top would make it 2. The
  // minimum of one pixel keeps thin lines from vanishing.
  snapped.max.y = snapped.min.y + std::max(Snap(box.Size().y), 1 / m_spot.pixelsPerUnit);
  AddQuad(PlainBrush(box, color), snapped, {white, white});
}

void Painter::FillRounded(const Box& box, float radius, Color color) {
  AddRounded(PlainBrush(box, color), box, radius, [&](Vec2) { return SheetUv(m_sheet.WhiteTexel()); });
}

void Painter::DrawTexture(const Texture& texture, const Box& whole, const Box& box, float radius,
                          Color color) {
  AddRounded({&texture, color}, box, radius,
             [&](Vec2 point) { return Vec2(point.x - whole.min.x, whole.max.y - point.y) / whole.Size(); });
}

void Painter::DrawSprite(const std::shared_ptr<Atlas>& atlas, const Atlas::Entry& entry, const Box& box,
                         float radius, Color color) {
  // A sliced sprite snaps both edges. Any other snaps its size apart from its position, so that
  // its pixels match the texels asked for below, unless those are clamped.
  const Box shape = entry.sliced ? Snapped(box) : Box{Snap(box.min), Snap(box.min) + Snap(box.Size())};
  const float zoom = entry.radius > 0 ? radius / entry.radius : 1;
  // A sliced sprite is scaled by its corners alone: 64 texels are 32 units, and an entry radius of
  // 8 drawn as 4 halves that to 16. The box's size only stretches the middle.
  const Vec2 unstretched = entry.sliced ? entry.size / Atlas::kTexelsPerUnit * zoom : box.Size();
  // The sheet never holds more texels than the atlas has; beyond that, the quad is stretched.
  const Vec2 texels = glm::clamp(glm::round(unstretched * m_spot.pixelsPerUnit), Vec2(1), entry.size);
  const Sheet::Patch& patch = m_sheet.Sprite(atlas, entry, texels);
  if (patch.size.x == 0) return;

  const Brush brush{&m_sheet.Pixels(), color};
  const Vec2 texelSize = (entry.sliced ? unstretched : shape.Size()) / texels;
  // The reach of a sprite is negative, so this inset grows the box to take in the shadow and the
  // clear edge.
  const Box outer =
      shape.Inset(entry.sliced ? Snap(Vec2(patch.reach) * texelSize) : Vec2(patch.reach) * texelSize);
  // Texel rows run downward and units upward, so the bottom left of the box takes the lower end of
  // the patch.
  const Vec2 uvMin = SheetUv(patch.corner + glm::ivec2(0, patch.size.y));
  const Vec2 uvMax = SheetUv(patch.corner + glm::ivec2(patch.size.x, 0));
  if (!entry.sliced) return AddQuad(brush, outer, {uvMin, uvMax});

  // Half the shape is the limit, so that opposite corners do not overlap.
  const Vec2 slice = glm::min(Vec2(radius), shape.Size() / 2.0f);
  // Measured from the patch's edge and not the shape's: a slice of 8 units at 0.5 units per texel
  // with a reach of -3 is 16 + 3 = 19 texels.
  const Vec2 uvSlice = SheetUv(slice / texelSize - Vec2(patch.reach)) * Vec2(1, -1);
  const Vec2 points[] = {outer.min, shape.min + slice, shape.max - slice, outer.max};
  const Vec2 uvs[] = {uvMin, uvMin + uvSlice, uvMax - uvSlice, uvMax};
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 3; ++x) {
      if (entry.hollow && x == 1 && y == 1) continue;
      AddQuad(brush, {{points[x].x, points[y].y}, {points[x + 1].x, points[y + 1].y}},
              {{uvs[x].x, uvs[y].y}, {uvs[x + 1].x, uvs[y + 1].y}});
    }
  }
}

void Painter::DrawGlyph(Font& font, std::uint32_t glyph, float em, Vec2 pen, Color color) {
  const float scale = m_spot.pixelsPerUnit;
  const float steps = em * scale > kLargestPhasedEm ? 1 : Sheet::kPhases;
  // The pen is rounded to a phase, whose whole pixels place the patch while the fraction is drawn
  // into the glyph. With 4 phases, say, 10.3 becomes 10.25, which is pixel 10 and phase 1. For a
  // large em, x is whole and the phase is 0.
  const float x = std::round(pen.x * scale * steps) / steps;
  const int phase = std::lround(glm::fract(x) * Sheet::kPhases);
  const Sheet::Patch& patch = m_sheet.Glyph(font, glyph, em * scale, phase);
  const Vec2 low = Vec2(std::floor(x), std::round(pen.y * scale)) + Vec2(patch.reach);
  AddQuad({&m_sheet.Pixels(), color}, {low / scale, (low + Vec2(patch.size)) / scale},
          {SheetUv(patch.corner + glm::ivec2(0, patch.size.y)),
           SheetUv(patch.corner + glm::ivec2(patch.size.x, 0))});
}

void Painter::AddQuad(const Brush& brush, const Box& box, const Box& uvs) {
  if (box.IsEmpty()) return;
  Add(brush, {{{box.min, uvs.min},
               {{box.max.x, box.min.y}, {uvs.max.x, uvs.min.y}},
               {box.max, uvs.max},
               {{box.min.x, box.max.y}, {uvs.min.x, uvs.max.y}}},
              4});
}

// Upright bars fill the middle and fans the corners; a fringe one pixel wide smooths the arcs.
template <class UvAt>
void Painter::AddRounded(const Brush& brush, const Box& box, float radius, UvAt uvAt) {
  const Box shape = Snapped(box);
  // The small deduction makes a half pixel round down. In a shape 5 pixels wide the radius is at
  // most 2.5, which becomes 2; rounded up to 3, two corners would need 6 pixels.
  radius = Snap(std::min({radius, shape.Size().x / 2, shape.Size().y / 2}) - 0.01f);
  const Box centers = shape.Inset(radius);
  for (const Box& bar : {Box{{shape.min.x, centers.min.y}, {shape.max.x, centers.max.y}},
                         Box{{centers.min.x, shape.min.y}, {centers.max.x, centers.min.y}},
                         Box{{centers.min.x, centers.max.y}, {centers.max.x, shape.max.y}}}) {
    AddQuad(brush, bar, {uvAt(bar.min), uvAt(bar.max)});
  }
  if (radius <= 0) return;

  const float half = 0.5f / m_spot.pixelsPerUnit;
  // The number per quarter circle grows with the root of the radius: 16 pixels give 6 segments.
  const int segments = std::ceil(1.5f * std::sqrt(radius * m_spot.pixelsPerUnit));
  const auto at = [&](Vec2 point, float alpha) { return Corner{point, uvAt(point), alpha}; };
  const auto spoke = [&](int index) {
    const float angle = glm::radians(90.0f * index / segments);
    return Vec2(std::cos(angle), std::sin(angle));
  };
  // Counterclockwise from the top right, to match the quarter that each run of spokes covers.
  const Vec2 hubs[] = {
      centers.max, {centers.min.x, centers.max.y}, centers.min, {centers.max.x, centers.min.y}};
  for (int i = 0; i < 4 * segments; ++i) {
    const Vec2 hub = hubs[i / segments];
    const Vec2 from = spoke(i);
    const Vec2 to = spoke(i + 1);
    const Corner innerFrom = at(hub + from * (radius - half), 1);
    const Corner innerTo = at(hub + to * (radius - half), 1);
    Add(brush, {{at(hub, 1), innerFrom, innerTo}, 3});
    Add(brush,
        {{innerFrom, at(hub + from * (radius + half), 0), at(hub + to * (radius + half), 0), innerTo}, 4});
  }
}

// Cuts the polygon along one line, going round its sides and adding a corner wherever a side
// crosses. A convex polygon gains at most one corner per cut, so a quad with two kept half planes
// and four clip edges reaches 4 + 6 = 10, the size of the array.
void Painter::Polygon::Keep(const HalfPlane& half) {
  const auto inside = [&](const Corner& corner) { return glm::dot(corner.point - half.origin, half.inward); };
  if (std::all_of(corners, corners + count, [&](const Corner& corner) { return inside(corner) >= 0; }))
    return;
  const Polygon whole = *this;
  const auto add = [&](const Corner& corner) {
    if (count < std::ssize(corners)) corners[count++] = corner;
  };
  count = 0;
  for (int i = 0; i < whole.count; ++i) {
    const Corner& a = whole.corners[i];
    const Corner& b = whole.corners[(i + 1) % whole.count];
    if (inside(a) >= 0) add(a);
    if ((inside(a) >= 0) == (inside(b) >= 0)) continue;
    // With a at distance 3 inside and b at 1 outside, t is 3 / 4. The signs differ here, so the
    // divisor is not zero.
    const float t = inside(a) / (inside(a) - inside(b));
    add({glm::mix(a.point, b.point, t), glm::mix(a.uv, b.uv, t), glm::mix(a.alpha, b.alpha, t)});
  }
}

void Painter::Add(const Brush& brush, Polygon polygon) {
  // The kept half planes are in the units of the boxes, so they cut before the warp; the clip
  // applies to warped points and comes after it.
  if (m_kept) {
    polygon.Keep(m_kept->first);
    polygon.Keep(m_kept->second);
  }
  bool isInside = true;
  for (Corner& corner : std::span(polygon.corners, polygon.count)) {
    corner.point = m_spot.warp(corner.point);
    isInside &= m_spot.clip.Contains(corner.point);
  }
  for (const Vec2 inward : {Vec2(1, 0), Vec2(0, 1)}) {
    // With every corner inside the clip, a convex polygon needs no cutting.
    if (isInside) break;
    polygon.Keep({m_spot.clip.min, inward});
    polygon.Keep({m_spot.clip.max, -inward});
  }

  const auto vertex = [&](int index) {
    const Corner& corner = polygon.corners[index];
    return DrawList::Vertex{corner.point * m_spot.pixelsPerUnit, corner.uv,
                            ToPixel(brush.color * Color(1, 1, 1, corner.alpha * m_spot.alpha))};
  };
  // A fan from corner 0 covers a convex polygon: 5 corners give 3 triangles, and fewer than 3 give
  // none.
  for (int i = 2; i < polygon.count; ++i) {
    m_list.AddTriangles(brush.texture, std::array{vertex(0), vertex(i - 1), vertex(i)});
  }
}

}  // namespace velmo
