/*
 * Shapes a text, wraps it, shrinks or cuts it to its box, and paints it glyph by glyph. Shaped
 * keeps the glyphs until the text, weight or markup flag changes. Measure wraps them for the
 * layout, while Fitted wraps them into lines of its own for the box that the layout gave. LineBox
 * and ForGlyphs read those fitted lines without refreshing them, so their callers go through
 * Fitted first. Line widths are in ems.
 */
#include "engine/ui/label.h"

#include <algorithm>

#include "engine/scene/fields.h"
#include "engine/ui/paint/painter.h"

namespace velmo {
namespace {

constexpr float kSmallestShare = 0.75f;  // of the size that was asked for
constexpr float kShrinkStep = 0.025f;
// The first and last lines may reach this far, in ems, out of the room: they have no ink there.
constexpr float kLineSlack = 0.25f;
constexpr float kUnderlineDrop = 0.2f;
constexpr float kUnderlineThickness = 0.06f;

}  // namespace

std::span<const std::string_view> EnumNames(Label::Align) {
  static constexpr std::string_view kNames[] = {"left", "center", "right"};
  return kNames;
}

std::span<const std::string_view> EnumNames(Label::VerticalAlign) {
  static constexpr std::string_view kNames[] = {"top", "middle", "bottom"};
  return kNames;
}

std::span<const std::string_view> EnumNames(Label::Overflow) {
  static constexpr std::string_view kNames[] = {"shrink", "ellipsis"};
  return kNames;
}

void Label::Describe(FieldList& fields) {
  fields.Add("text", m_text);
  fields.Add("size", size);
  fields.Add("bold", bold);
  fields.Add("color", color);
  fields.Add("markup", markup);
  fields.Add("align", align);
  fields.Add("verticalAlign", verticalAlign);
  fields.Add("overflow", overflow);
  fields.Add("padding", padding);
}

const StyledText& Label::Shaped() {
  // The size is not compared, because glyphs and line widths are in ems and hold for every size.
  if (m_shapedFrom.text == m_text && m_shapedFrom.bold == bold && m_shapedFrom.markup == markup)
    return m_styled;
  m_shapedFrom = {m_text, bold, markup};
  m_styled = markup ? ParseMarkup(m_text) : StyledText{m_text};
  m_shaped.Shape(CurrentFont(), m_styled.plain);
  m_measuredWidth = std::numeric_limits<float>::infinity();
  m_shaped.Wrap(m_measuredWidth, m_measuredLines);
  // Without a width limit the widest line is the text's natural width. The maximum needs at least
  // one line, even for an empty text.
  m_unwrappedWidth = std::ranges::max(m_measuredLines, {}, &ShapedText::Line::width).width;
  // Marks the fitting as stale, so that a new text is fitted even when the room and the size stay
  // the same.
  m_fitting.askedSize = 0;
  return m_styled;
}

float Label::Measure(Node&, Axis axis, float width) {
  Shaped();
  if (axis == kHorizontal) return m_unwrappedWidth * size + 2 * padding.x;
  // At size 30 with a padding of 15, a width of 330 gives (330 - 30) / 30 = 10 ems.
  const float ems = (width - 2 * padding.x) / size;
  // Shaped leaves infinity here, so a new text is wrapped at the first finite width.
  if (std::exchange(m_measuredWidth, ems) != ems) m_shaped.Wrap(ems, m_measuredLines);
  return m_measuredLines.size() * ShapedText::kLineHeight * size + 2 * padding.y;
}

const Label::Fitting& Label::Fitted() {
  Shaped();
  // A box that moves changes its size in the last digits.
  const Vec2 room = Where().box.Inset(padding).Size();
  if (m_fitting.askedSize == size && glm::distance(m_fitting.room, room) < 0.01f) return m_fitting;
  m_fitting.room = room;
  m_fitting.askedSize = size;
  m_fitting.cut = false;
  const float smallest = overflow == Overflow::Shrink ? kSmallestShare : 1;
  // Goes from the largest size down, and the first that fits wins. Shrinking tries eleven shares,
  // from 1 to 0.75; the half step keeps rounding from dropping the last one. With Ellipsis only
  // the full size is tried.
  for (float share = 1; share > smallest - kShrinkStep / 2; share -= kShrinkStep) {
    if (TrySize(size * share)) return m_fitting;
  }
  // Works on the lines that the last trial, at the smallest size, left behind.
  CutToRoom();
  return m_fitting;
}

bool Label::TrySize(float trial) {
  m_fitting.size = trial;
  m_shaped.Wrap(m_fitting.room.x / trial, m_fitting.lines);
  // A word broken over two lines counts as a misfit even when there is height to spare.
  return m_fitting.lines.size() <= LinesThatFit() &&
         std::ranges::none_of(m_fitting.lines, &ShapedText::Line::splitsWord);
}

void Label::CutToRoom() {
  // The trials may have failed on a split word alone; then all the lines stay and nothing is cut.
  if (m_fitting.lines.size() <= LinesThatFit()) return;
  m_fitting.cut = true;
  m_fitting.lines.resize(LinesThatFit());
  m_ellipsis = CurrentFont().Shape("…").front();
  ShapedText::Line& last = m_fitting.lines.back();
  last = m_shaped.Shorten(last, m_fitting.room.x / m_fitting.size - m_ellipsis.advance);
  // The line counts the ellipsis in its width, so both are aligned as one and Paint finds the
  // ellipsis at the right end.
  last.width += m_ellipsis.advance;
}

std::size_t Label::LinesThatFit() const {
  // The conversion rounds down: a room 0.2 em short of three lines still takes three, one 0.3 em
  // short takes two. However low the room, one line stays.
  return std::max((m_fitting.room.y / m_fitting.size + kLineSlack) / ShapedText::kLineHeight, 1.0f);
}

Box Label::LineBox(std::size_t index) const {
  const Box room = Where().box.Inset(padding);
  const Vec2 line = Vec2(m_fitting.lines[index].width, ShapedText::kLineHeight) * m_fitting.size;
  const Vec2 spare = room.Size() - Vec2(line.x, line.y * m_fitting.lines.size());
  // The enumerators count as 0, 1 and 2, so with 40 units to spare a line starts 0, 20 or 40 units
  // in. As y is up, lines are counted down from the top edge.
  const Vec2 corner(room.min.x + spare.x * static_cast<int>(align) / 2,
                    room.max.y - spare.y * static_cast<int>(verticalAlign) / 2 - line.y * (index + 1));
  return {corner, corner + line};
}

// Gives each glyph with its share of the line's box.
template <class Visitor>
void Label::ForGlyphs(std::size_t line, Visitor&& visit) const {
  Box cell = LineBox(line);
  for (std::size_t i = m_fitting.lines[line].begin; i < m_fitting.lines[line].end; ++i) {
    const ShapedText::Glyph& glyph = m_shaped.Glyphs()[i];
    cell.max.x = cell.min.x + glyph.advance * m_fitting.size;
    visit(glyph, cell);
    cell.min.x = cell.max.x;
  }
}

void Label::Paint(Painter& painter) {
  const float em = Fitted().size;
  Font& font = CurrentFont();
  for (std::size_t line = 0; line < m_fitting.lines.size(); ++line) {
    const Box box = LineBox(line);
    if (Where().Visible(box).IsEmpty()) continue;
    const float baseline = box.Center().y - ShapedText::kBaselineDrop * em;
    ForGlyphs(line, [&](const ShapedText::Glyph& glyph, const Box& cell) {
      const StyledText::Run& run = m_styled.RunAt(glyph.byte);
      // A run's colour replaces the hue but not the alpha, so fading the label fades coloured text
      // as well.
      const Color ink = run.color ? Color(Vec3(*run.color), color.a) : color;
      if (!glyph.blank)
        painter.DrawGlyph(font, glyph.id, em, Vec2(cell.min.x, baseline) + glyph.offset * em, ink);
      // Blanks get this far too, which keeps a link's underline unbroken below its spaces.
      if (run.link.empty()) return;
      const float under = baseline - kUnderlineDrop * em;
      painter.Fill({{cell.min.x, under}, {cell.max.x, under + kUnderlineThickness * em}}, ink);
    });
    if (m_fitting.cut && line + 1 == m_fitting.lines.size()) {
      painter.DrawGlyph(font, m_ellipsis.id, em, {box.max.x - m_ellipsis.advance * em, baseline}, color);
    }
  }
}

std::string Label::LinkAt(Vec2 pixel) {
  // A finger may land well above or below a line of text; the nearest link within reach counts.
  float reach = Fitted().size * ShapedText::kLineHeight;
  const Vec2 point = Where().FromPixel(pixel);
  std::string link;
  for (std::size_t line = 0; line < m_fitting.lines.size(); ++line) {
    ForGlyphs(line, [&](const ShapedText::Glyph& glyph, const Box& cell) {
      const float distance = std::abs(point.y - cell.Center().y);
      if (point.x < cell.min.x || point.x > cell.max.x || distance > reach) return;
      // Narrowing the reach makes the nearest line win, and the later one on a tie. Plain text on
      // a nearer line also replaces a link found before, leaving nothing.
      reach = distance;
      link = m_styled.RunAt(glyph.byte).link;
    });
  }
  return link;
}

Box Label::TextBox() {
  // Half of what a line's height has beyond the em; it comes off the top and the bottom of the
  // joined box.
  const float leading = Fitted().size * (ShapedText::kLineHeight - 1) / 2;
  Box box = LineBox(0);
  for (std::size_t line = 1; line < m_fitting.lines.size(); ++line) box = box.Union(LineBox(line));
  return box.Inset({0, leading});
}

bool Label::LacksGlyphs() {
  Shaped();
  // Glyph 0 is what a font gives for a character it lacks; blanks may have it without harm.
  return std::ranges::any_of(m_shaped.Glyphs(), [](const auto& glyph) { return !glyph.id && !glyph.blank; });
}

}  // namespace velmo
