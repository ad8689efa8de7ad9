/*
 * Draws a named atlas shape or a plain rounded box, whole or in part. Paint narrows the painter to
 * the filled share with half planes, and PaintWhole then draws the full shape through that limit,
 * so a partial fill never squeezes it. Names are looked up in the sprite's own atlas or else the
 * root's.
 */
#include "engine/ui/sprite.h"

#include "engine/scene/fields.h"
#include "engine/ui/paint/painter.h"
#include "engine/ui/ui.h"

namespace velmo {
namespace {

const Atlas::Entry* Find(const std::shared_ptr<Atlas>& atlas, std::string_view name) {
  return atlas ? atlas->Find(name) : nullptr;
}

// What lies clockwise, by up to half a turn, of a clock's hand at that share of a turn.
Painter::HalfPlane AfterHand(Vec2 center, float turns) {
  // At 0 the kept side is the right half; at a quarter turn the hand points right and the lower
  // half is kept.
  const float angle = glm::radians(360 * turns);
  return {center, {std::cos(angle), -std::sin(angle)}};
}

}  // namespace

std::span<const std::string_view> EnumNames(FillDirection) {
  static constexpr std::string_view kNames[] = {"right", "left", "up", "down", "clockwise"};
  return kNames;
}

Vec2 Heading(FillDirection direction) {
  // Indexed by FillDirection, so the order must match. The last entry only fills the place of
  // Clockwise.
  constexpr Vec2 kHeadings[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 0}};
  return kHeadings[static_cast<int>(direction)];
}

void Sprite::SetName(std::string_view name) {
  // While there is no atlas, any name is accepted; OnStart passes the name through here again.
  if (!name.empty() && CurrentAtlas() && !Find(CurrentAtlas(), name)) {
    Fail("{} has no sprite \"{}\"", CurrentAtlas()->Path(), name);
  }
  m_name = name;
}

float Sprite::CornerRadius() const {
  const Atlas::Entry* const entry = Find(CurrentAtlas(), m_name);
  const Vec2 size = Where().box.Size();
  const float largest = std::min(size.x, size.y) / 2;
  // A shape that is not sliced ignores `radius`: its corners are either square or as round as the
  // box allows.
  if (entry && !entry->sliced) return entry->radius > 0 ? largest : 0;
  return std::min(radius.value_or(entry ? entry->radius : 0), largest);
}

void Sprite::Describe(FieldList& fields) {
  fields.Add("name", m_name);
  fields.Add("color", color);
  fields.Add("atlas", atlas);
  fields.Add("radius", radius);
  fields.Add("fill", fill);
  fields.Add("fillDirection", fillDirection);
}

const std::shared_ptr<Atlas>& Sprite::CurrentAtlas() const {
  return atlas || !Ui().Root() ? atlas : Ui().Root()->atlas;
}

void Sprite::Paint(Painter& painter) {
  if (fill <= 0 || color.a <= 0) return;
  if (fill >= 1) return PaintWhole(painter);

  const Box& box = Where().box;
  if (fillDirection != FillDirection::Clockwise) {
    const Vec2 heading = Heading(fillDirection);
    // The normal points back to where the fill starts. Filling right by 0.25 puts the edge a
    // quarter of the width from the left and keeps what is left of it.
    const Painter::HalfPlane filled{box.Center() + heading * box.Size() * (fill - 0.5f), -heading};
    painter.KeepOnly(filled, filled);
    return PaintWhole(painter);
  }
  // Two half planes can enclose at most half a turn, so a larger fill takes two passes. At 0.75
  // the first draws the right half and the second the lower left quarter.
  for (float from = 0; from < fill; from += 0.5f) {
    const float to = std::min(from + 0.5f, fill);
    painter.KeepOnly(AfterHand(box.Center(), from), AfterHand(box.Center(), to + 0.5f));
    PaintWhole(painter);
  }
}

void Sprite::PaintWhole(Painter& painter) const {
  if (m_name.empty()) return painter.FillRounded(Where().box, CornerRadius(), color);
  if (const Atlas::Entry* const entry = Find(CurrentAtlas(), m_name)) {
    painter.DrawSprite(CurrentAtlas(), *entry, Where().box, CornerRadius(), color);
  }
}

}  // namespace velmo
