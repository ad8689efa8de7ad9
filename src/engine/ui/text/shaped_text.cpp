/*
 * Turns text into glyphs that know where a line may end, then breaks them into lines. Shape does
 * the costly work once per text; Wrap and Shorten only add up advances, so they can be repeated
 * for each width. Line breaks are found per byte and matched to glyphs through the byte at which
 * each begins.
 */
#include "engine/ui/text/shaped_text.h"

#include <linebreak.h>

#include <string>
#include <utility>

namespace velmo {
namespace {

constexpr float kTabWidth = 2;
// Keeps rounding from wrapping a text in a box that was measured for it.
constexpr float kTolerance = 0.01f;

// For each byte, whether a line may end after it.
std::string FindBreaks(std::string_view text) {
  // The library's tables must be set up before its first use; the static does so once.
  [[maybe_unused]] static const bool initialised = (init_linebreak(), true);
  std::string breaks(text.size(), LINEBREAK_NOBREAK);
  set_linebreaks_utf8(reinterpret_cast<const utf8_t*>(text.data()), text.size(), "zh", breaks.data());
  return breaks;
}

}  // namespace

void ShapedText::Shape(Font& font, std::string_view text) {
  m_glyphs.clear();
  if (text.empty()) return;
  const std::string breaks = FindBreaks(text);
  const std::span<const ShapedGlyph> shaped = font.Shape(text);
  for (std::size_t i = 0; i < shaped.size(); ++i) {
    Glyph& glyph = m_glyphs.emplace_back(shaped[i]);
    const unsigned char first = text[glyph.byte];
    const std::size_t next = i + 1 < shaped.size() ? shaped[i + 1].byte : text.size();
    // Control characters get no width from the font's glyph for them, except that a tab is 2 ems
    // wide.
    if (first < ' ') glyph.advance = first == '\t' ? kTabWidth : 0;
    glyph.blank = first <= ' ';
    // The break is noted at a character's last byte: an ideograph from byte 6 to 8 reads
    // breaks[8]. When glyphs share a character, only the last can end a line.
    glyph.mayEndLine = next > glyph.byte && breaks[next - 1] == LINEBREAK_ALLOWBREAK;
    glyph.endsLine = first == '\n';
  }
}

void ShapedText::Wrap(float width, std::vector<Line>& lines) const {
  lines.clear();
  std::size_t begin = 0;
  std::size_t lastBreak = 0;
  float pen = 0;
  for (std::size_t i = 0; i < m_glyphs.size();) {
    const Glyph& glyph = m_glyphs[i];
    // Blanks may hang over the edge. The first glyph of a line is taken however narrow the width
    // is, or the loop would never advance.
    const bool overflows = !glyph.blank && i > begin && pen + glyph.advance > width + kTolerance;
    if (!overflows) {
      pen += glyph.advance;
      ++i;
      if (glyph.mayEndLine || glyph.endsLine) lastBreak = i;
      if (!glyph.endsLine) continue;
    }
    const bool splitsWord = lastBreak <= begin;
    // Goes back to the last break, and the glyphs after it are measured again. With glyphs 1 wide
    // and a width of 4, "aa bb" overflows at the last "b" and returns to the first, leaving "aa".
    if (!splitsWord) i = lastBreak;
    lines.push_back(Trimmed(std::exchange(begin, i), i));
    lines.back().splitsWord = splitsWord;
    pen = 0;
  }
  // A newline at the very end adds no empty line after it.
  if (begin < m_glyphs.size() || lines.empty()) lines.push_back(Trimmed(begin, m_glyphs.size()));
}

// Trims again after each glyph, so blanks laid bare go too. The line may end up empty.
ShapedText::Line ShapedText::Shorten(Line line, float width) const {
  while (line.end > line.begin && line.width > width) line = Trimmed(line.begin, line.end - 1);
  return line;
}

ShapedText::Line ShapedText::Trimmed(std::size_t begin, std::size_t end) const {
  Line line{begin, end};
  while (line.end > begin && m_glyphs[line.end - 1].blank) --line.end;
  for (std::size_t i = begin; i < line.end; ++i) line.width += m_glyphs[i].advance;
  return line;
}

}  // namespace velmo
