/*
 * Draws interface sprites from their descriptions, either a glyph of the icon font or a rounded
 * square with fill, stroke and shadow. Entry settles the measures in texels, and Draw relies on
 * it, so that the picture and what the atlas says of it agree. Shapes are found per pixel from the
 * distance to the edge, worked out in units and turned into soft coverage.
 */
#include "bake/interface/sprite_shape.h"

#include "engine/scene/fields.h"
#include "engine/ui/text/font.h"

namespace velmo::bake {
namespace {

constexpr float kDensity = Atlas::kTexelsPerUnit;
constexpr float kStretchedMiddle = 32;
constexpr float kShadowDrop = 7;
constexpr float kShadowBlur = 24;
constexpr Color kShadowColor{0.04f, 0.06f, 0.12f, 0.24f};

// From the edge of a rounded square about the origin; negative inside.
float Distance(Vec2 point, float side, float radius) {
  // With side 32 and radius 8, the point (16, 0) gives 8 + 0 - 8 = 0, on the edge, and the origin
  // gives 0 - 8 - 8 = -16.
  const Vec2 beyond = glm::abs(point) - (side / 2 - radius);
  return glm::length(glm::max(beyond, 0.0f)) + std::min(std::max(beyond.x, beyond.y), 0.0f) - radius;
}

// The edge is softened over one texel: 1 from half a texel inside, 0.5 on the edge, 0 from half a
// texel outside.
float Coverage(float distance) { return glm::clamp(0.5f - distance * kDensity, 0.0f, 1.0f); }

// By premultiplied colours; what is clear keeps the colour of `b`.
Color Mix(Color a, Color b, float t) {
  const float alpha = glm::mix(a.a, b.a, t);
  // Clear white mixed halfway with opaque red stays pure red at alpha 0.5. The test also avoids
  // dividing by an alpha of 0.
  return Color(alpha > 0 ? glm::mix(Vec3(a) * a.a, Vec3(b) * b.a, t) / alpha : Vec3(b), alpha);
}

// A colour at both ends of the gradient.
std::pair<Color, Color> Ends(const std::string& paint, const Theme& theme) {
  if (paint == "gradient") return {theme.gradientFrom, theme.gradientTo};
  const Color color = paint == "accent" ? theme.accent : ParseColor(paint);
  return {color, color};
}

Image DrawIcon(const std::string& name, int side) {
  Font font(Typeface::Icons);
  const GlyphBitmap glyph = font.Rasterise(font.GlyphNamed(name), side);
  Image image(glm::ivec2(side), Pixel(255, 255, 255, 0));
  for (int i = 0; i < std::ssize(glyph.coverage); ++i) {
    // Glyph corners count up from the bottom while rows count down. On a side of 64, a glyph 56
    // high with corner 4 starts at row 64 - 4 - 56 = 4. Texels beyond the square are dropped.
    const glm::ivec2 at(glyph.corner.x + i % glyph.size.x,
                        side - glyph.corner.y - glyph.size.y + i / glyph.size.x);
    if (at == glm::clamp(at, 0, side - 1)) image.At(at.x, at.y).a = glyph.coverage[i];
  }
  return image;
}

}  // namespace

void Theme::Describe(FieldList& fields) {
  fields.Add("atlas", atlas);
  fields.Add("accent", accent);
  fields.Add("gradientFrom", gradientFrom);
  fields.Add("gradientTo", gradientTo);
}

void SpriteShape::Describe(FieldList& fields) {
  fields.Add("name", name);
  fields.Add("radius", radius);
  fields.Add("size", size);
  fields.Add("icon", icon);
  fields.Add("fill", fill);
  fields.Add("stroke", stroke);
  fields.Add("strokeWidth", strokeWidth);
  fields.Add("shadow", shadow);
}

Atlas::Entry SpriteShape::Entry() const {
  const float margin = shadow ? (kShadowDrop + kShadowBlur) * kDensity : 0;
  // Without a size, radius 8 gives 2 * 8 + 32 = 48 units, of which the middle 32 stretch. A sized
  // shape without an icon gets half its size as radius, which makes it a disc. The default theme
  // is enough for `hollow`, since only a colour written out in `fill` can be clear.
  return {.name = name,
          .corner = Vec2(margin),
          .size = Vec2(size.value_or(2 * radius + kStretchedMiddle) * kDensity),
          .margin = margin,
          .radius = size && icon.empty() ? *size / 2 : radius,
          .sliced = !size,
          .hollow = !size && Ends(fill, {}).first.a == 0};
}

Image SpriteShape::Draw(const Theme& theme) const {
  const Atlas::Entry entry = Entry();
  if (!icon.empty()) return DrawIcon(icon, entry.size.x);

  const float side = entry.size.x / kDensity;
  const auto [fillFrom, fillTo] = Ends(fill, theme);
  const auto [strokeFrom, strokeTo] = Ends(stroke, theme);
  Image image(entry.size + 2 * entry.margin);
  for (int y = 0; y < image.size.y; ++y) {
    for (int x = 0; x < image.size.x; ++x) {
      // The middle of the texel, in units from the centre of the picture. Across a stretching
      // shape, x from -16 to 16 takes the gradient from 0 to 1, and the corners keep its end
      // colours.
      const Vec2 point = (Vec2(x, y) + 0.5f - Vec2(image.size) / 2.0f) / kDensity;
      // The gradient runs to the right, over the part that stretches.
      const float t = glm::clamp(point.x / size.value_or(kStretchedMiddle) + 0.5f, 0.0f, 1.0f);
      const float distance = Distance(point, side, entry.radius);

      Color color = glm::mix(fillFrom, fillTo, t);
      if (strokeWidth > 0)
        color = Mix(color, glm::mix(strokeFrom, strokeTo, t), Coverage(-distance - strokeWidth));
      Color around = kShadowColor;
      // The shadow is the same shape 7 units lower. Its alpha at its own edge is half of 0.24, and
      // it fades out within 24 units, so the margin of 31 holds it.
      const float shadowDistance = Distance(point - Vec2(0, kShadowDrop), side, entry.radius);
      around.a *= shadow ? 1 - glm::smoothstep(-kShadowBlur, kShadowBlur, shadowDistance) : 0;
      image.At(x, y) = ToPixel(Mix(around, color, Coverage(distance)));
    }
  }
  return image;
}

}  // namespace velmo::bake
