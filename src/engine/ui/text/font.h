#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "engine/base/math.h"

namespace velmo {

enum class Typeface { Regular, Bold, Icons };

// Lengths are in ems.
struct ShapedGlyph {
  std::uint32_t id;    // 0 where the font has none
  std::uint32_t byte;  // where its characters begin in the text
  float advance;
  Vec2 offset;
};

struct GlyphBitmap {
  glm::ivec2 size{0};
  glm::ivec2 corner{0};                // the bottom left, from the pen
  std::vector<std::uint8_t> coverage;  // row by row from the top
};

// One of the system's fonts. It belongs to one thread.
class Font {
 public:
  // The current game's.
  static Font& Of(Typeface typeface);

  // Fails, naming the file, when the font is not installed.
  explicit Font(Typeface typeface);
  ~Font();

  // From left to right. The result holds until the next call.
  std::span<const ShapedGlyph> Shape(std::string_view text);
  // The glyph into which a name such as "play_arrow" is joined; fails when it is not.
  std::uint32_t GlyphNamed(std::string_view name);
  // `shift` moves the outline to the right by a part of a pixel.
  GlyphBitmap Rasterise(std::uint32_t glyph, float emPixels, float shift = 0);

 private:
  struct Libraries;

  Typeface m_typeface;
  std::unique_ptr<Libraries> m_libraries;
  std::vector<ShapedGlyph> m_shaped;
};

}  // namespace velmo
