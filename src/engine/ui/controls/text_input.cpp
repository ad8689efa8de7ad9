/*
 * Edits one line of text by keyboard, pointer and input method, and paints it with its selection
 * and caret. Key and text events go to the editor and end in Changed, which drops the shaped text
 * and restarts the blink. Whatever needs glyphs next goes through Shaped, which builds them again
 * only if they were dropped or the password flag has flipped. Positions count characters, glyphs
 * refer to bytes, and advances are in ems until multiplied by the size.
 */
#include "engine/ui/controls/text_input.h"

#include "engine/host/host.h"
#include "engine/host/time.h"
#include "engine/scene/fields.h"
#include "engine/ui/paint/painter.h"
#include "engine/ui/ui.h"

namespace velmo {
namespace {

constexpr float kDotSize = 0.34f;  // ems
constexpr float kStroke = 3;       // of the caret, and of the line under unfinished text
constexpr float kSelectionAlpha = 0.3f;
constexpr double kBlinkSeconds = 1;

}  // namespace

void TextInput::SetText(std::string_view text) {
  m_editor.SetText(text);
  m_composition.clear();
  Changed();
}

bool TextInput::HasFocus() const { return Ui().Focus().Get() == this; }

void TextInput::Describe(FieldList& fields) {
  fields.Add("password", password);
  fields.Add("limit", m_editor.limit);
  fields.Add("size", size);
  fields.Add("color", color);
  fields.Add("margins", margins);
  fields.Add("placeholder", placeholder);
  fields.Add("focusMark", focusMark);
}

void TextInput::OnDisable() {
  if (HasFocus()) Ui().SetFocus(nullptr);
}

void TextInput::OnPress(Vec2 point) {
  m_editor.MoveCaret(PositionAt(point), false);
  Ui().SetFocus(this);
}

void TextInput::OnDrag(Vec2 point, Vec2) { m_editor.MoveCaret(PositionAt(point), true); }

void TextInput::Take(const KeyEvent& key) {
  const bool copies = key.control && (key.key == Key::C || key.key == Key::X);
  if (copies && !password && !m_editor.Selection().empty()) {
    CurrentHost().SetClipboard(m_editor.Selection());
    if (key.key == Key::X) m_editor.Insert("");
  }
  if (key.control && key.key == Key::V) m_editor.Insert(CurrentHost().Clipboard());
  m_editor.Press(key);
  Changed();
}

void TextInput::Take(const TextEvent& text) {
  m_composition = text.composing ? text.text : "";
  // Unfinished text stays out of the editor, and Shaped splices it in at the caret. An event with
  // empty text ends the composition without touching the editor.
  if (!text.text.empty()) m_editor.Insert(text.composing ? "" : text.text);
  Changed();
}

void TextInput::Changed() {
  if (!HasFocus()) m_composition.clear();
  // Has to come before CaretPixel below, which would otherwise measure the caret on the old
  // glyphs.
  m_shapedAsPassword.reset();
  m_changedAt = Time::Real();
  if (placeholder) placeholder->SetActive(Text().empty() && m_composition.empty());
  if (focusMark) focusMark->SetActive(HasFocus());
  if (HasFocus() && m_composition.empty()) CurrentHost().BeginTextInput(CaretPixel());
}

const std::string& TextInput::Shaped() {
  // An empty optional equals neither true nor false, so a reset forces new shaping, as does a
  // change of the flag.
  if (std::exchange(m_shapedAsPassword, password) == password) return m_shown;
  m_shown = Text();
  m_shown.insert(ByteOfCharacter(m_shown, m_editor.Caret()), m_composition);
  // One asterisk for each character keeps the positions valid, and a byte offset is then also a
  // character position.
  if (password) m_shown.assign(CountCharacters(m_shown), '*');
  m_shaped.Shape(Font::Of(Typeface::Regular), m_shown);
  return m_shown;
}

Box TextInput::Room() const {
  const Box& box = Where().box;
  const Vec2 middle(0, box.Center().y);
  const float half = size * ShapedText::kLineHeight / 2;
  return {middle + Vec2(box.min.x + margins[0], -half), middle + Vec2(box.max.x - margins[1], half)};
}

float TextInput::OffsetOf(int position) {
  const std::size_t byte = ByteOfCharacter(Shaped(), position);
  float ems = 0;
  // Compares bytes rather than counting glyphs, since shaping may join several characters into one
  // glyph.
  for (const ShapedText::Glyph& glyph : m_shaped.Glyphs()) ems += glyph.byte < byte ? glyph.advance : 0;
  return ems * size;
}

int TextInput::PositionAt(Vec2 point) {
  const std::string_view shown = Shaped();
  float ems = (point.x - Room().min.x + m_scroll) / size;
  for (const ShapedText::Glyph& glyph : m_shaped.Glyphs()) {
    // The nearer side of a glyph wins. With advances of 0.6 and 0.5 ems, a point at 0.7 passes the
    // first, leaving 0.1, which is below 0.25: position 1.
    if (ems < glyph.advance / 2) return CountCharacters(shown.substr(0, glyph.byte));
    ems -= glyph.advance;
  }
  return CountCharacters(shown);
}

Vec2 TextInput::CaretPixel() {
  return Where().ToPixel(Room().min + Vec2(OffsetOf(m_editor.Caret()) - m_scroll, 0));
}

void TextInput::PaintText(Painter& painter, Vec2 pen) const {
  for (const ShapedText::Glyph& glyph : m_shaped.Glyphs()) {
    if (password) {
      const Vec2 dot = painter.Snap(Vec2(kDotSize * size));
      painter.FillRounded(Box::Around(pen + Vec2(glyph.advance * size / 2, 0), dot), size, color);
    } else if (!glyph.blank) {
      const Vec2 offset = glyph.offset - Vec2(0, ShapedText::kBaselineDrop);
      painter.DrawGlyph(Font::Of(Typeface::Regular), glyph.id, size, pen + offset * size, color);
    }
    pen.x += glyph.advance * size;
  }
}

void TextInput::Paint(Painter& painter) {
  const Box room = Room();
  const float composed = OffsetOf(m_editor.Caret());
  const float caret = OffsetOf(m_editor.Caret() + CountCharacters(m_composition));
  // m_shown is current here, and so are the glyphs for PaintText, because the OffsetOf calls above
  // went through Shaped.
  const float overhang = std::max(OffsetOf(CountCharacters(m_shown)) - room.Size().x, 0.0f);
  // Moves no further than the caret requires and leaves no gap after the text. In a room of 100
  // with 250 of text, a caret at 180 takes the scroll from 0 to 80; a caret at 50 then takes it to
  // 50. Without focus the start shows.
  m_scroll = HasFocus() ? std::min({std::max(m_scroll, caret - room.Size().x), caret, overhang}) : 0;
  const float left = room.min.x - m_scroll;
  const auto stretch = [&](float from, float to, float height) {
    return Box{{left + std::min(from, to), room.min.y}, {left + std::max(from, to), room.min.y + height}};
  };

  // Wider than the room by one stroke, so that a caret at its right edge is not clipped away.
  painter.ClipTo(room.Inset(-kStroke));
  PaintText(painter, {left, room.Center().y});
  if (!HasFocus()) return;
  painter.Fill(stretch(OffsetOf(m_editor.Anchor()), composed, room.Size().y),
               Color(Vec3(color), kSelectionAlpha));
  painter.Fill(stretch(composed, caret, kStroke), color);
  // Counted from the last change, so the caret is visible for the half second after a key.
  if (std::fmod(Time::Real() - m_changedAt, kBlinkSeconds) < kBlinkSeconds / 2) {
    painter.Fill(stretch(caret, caret + kStroke, room.Size().y), color);
  }
}

}  // namespace velmo
