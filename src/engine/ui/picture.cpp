/*
 * Scales a texture evenly until it covers or fits its box, then draws only the part inside.
 */
#include "engine/ui/picture.h"

#include "engine/scene/fields.h"
#include "engine/ui/paint/painter.h"

namespace velmo {

std::span<const std::string_view> EnumNames(Picture::Fit) {
  static constexpr std::string_view kNames[] = {"cover", "contain"};
  return kNames;
}

void Picture::Describe(FieldList& fields) {
  fields.Add("texture", texture);
  fields.Add("color", color);
  fields.Add("fit", fit);
  fields.Add("cropTop", cropTop);
  fields.Add("radius", radius);
}

void Picture::Paint(Painter& painter) {
  if (!texture) return;
  const Box& box = Where().box;
  const Vec2 zooms = box.Size() / Vec2(texture->Size());
  const float zoom = fit == Fit::Cover ? std::max(zooms.x, zooms.y) : std::min(zooms.x, zooms.y);
  // Drawn at less than half its size, a texture would shimmer without mipmaps. The flag stays set
  // on the texture.
  if (zoom * Where().pixelsPerUnit < 0.5f) texture->sampling.mipmaps = true;
  const Vec2 size = Vec2(texture->Size()) * zoom;
  // If Cover loses 100 in height, a cropTop of 1 lifts the picture by 50, so all 100 go at the
  // top.
  const float lift = std::max(size.y - box.Size().y, 0.0f) * (cropTop - 0.5f);
  const Box whole = Box::Around(box.Center() + Vec2(0, lift), size);
  painter.DrawTexture(*texture, whole, whole.Overlap(box), radius, color);
}

}  // namespace velmo
