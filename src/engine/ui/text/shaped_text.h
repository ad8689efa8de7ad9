#pragma once

#include "engine/ui/text/font.h"

namespace velmo {

// A text as glyphs, with the places where a line may end. All lengths are in ems, so it serves every size.
class ShapedText {
 public:
  static constexpr float kLineHeight = 1.3f;
  // Below the middle of a line; it centres capitals and ideographs alike.
  static constexpr float kBaselineDrop = 0.375f;

  struct Glyph : ShapedGlyph {
    bool blank = false;
    bool mayEndLine = false;
    bool endsLine = false;
  };

  // Glyphs from `begin` up to `end`, without the blanks that follow them.
  struct Line {
    std::size_t begin = 0;
    std::size_t end = 0;
    float width = 0;
    bool splitsWord = false;
  };

  void Shape(Font& font, std::string_view text);
  std::span<const Glyph> Glyphs() const { return m_glyphs; }

  // Replaces `lines`. There is always at least one.
  void Wrap(float width, std::vector<Line>& lines) const;
  // Drops glyphs from the end of a line until it is no wider than that.
  Line Shorten(Line line, float width) const;

 private:
  Line Trimmed(std::size_t begin, std::size_t end) const;

  std::vector<Glyph> m_glyphs;
};

}  // namespace velmo
