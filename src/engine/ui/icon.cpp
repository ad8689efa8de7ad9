/*
 * Looks up an icon's glyph when its name is set, and paints it centred, with the shorter side of
 * the box as its em.
 */
#include "engine/ui/icon.h"

#include "engine/scene/fields.h"
#include "engine/ui/paint/painter.h"
#include "engine/ui/text/font.h"

namespace velmo {

void Icon::SetName(std::string_view name) {
  m_glyph = name.empty() ? 0 : Font::Of(Typeface::Icons).GlyphNamed(name);
  m_name = name;
}

void Icon::Describe(FieldList& fields) {
  fields.Add("name", m_name);
  fields.Add("color", color);
}

void Icon::Paint(Painter& painter) {
  // Zero is what SetName stores for an empty name.
  if (!m_glyph) return;
  const Box& box = Where().box;
  const float em = painter.Snap(std::min(box.Size().x, box.Size().y));
  painter.DrawGlyph(Font::Of(Typeface::Icons), m_glyph, em, painter.Snap(box.Center() - em / 2), color);
}

}  // namespace velmo
