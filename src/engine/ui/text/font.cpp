/*
 * Opens system fonts twice over, with HarfBuzz to turn text into glyphs and with FreeType to draw
 * them. Shape gives glyph ids and distances in ems, so one result serves every size; Rasterise
 * takes such an id and a size in pixels. Both reuse state kept in the font, which is why a font
 * cannot be shared between threads and why a shaped span ends with the next Shape or GlyphNamed.
 */
#include "engine/ui/text/font.h"

#include <freetype/freetype.h>
#include <hb.h>

#include <algorithm>
#include <optional>

#include "engine/base/error.h"
#include "engine/service.h"

namespace velmo {
namespace {

constexpr int kSimplifiedChinese = 2;
// Indexed by Typeface, so the order must match. `face` picks one font out of a collection file.
constexpr struct {
  const char* path;
  int face;
} kFiles[] = {
    {"/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc", kSimplifiedChinese},
    {"/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc", kSimplifiedChinese},
    {"/usr/share/fonts/truetype/material-design-icons-iconfont/MaterialIcons-Regular.ttf", 0},
};

constexpr float kFreeTypeUnitsPerPixel = 64;

// A slot stays empty until Font::Of first asks for its typeface.
struct OpenFonts {
  std::optional<Font> byTypeface[std::size(kFiles)];
};

// In UTF-8, everything from U+3000 on begins with such a byte.
bool HasIdeographs(std::string_view text) {
  // The byte must be unsigned, since a signed one above 0x7F would be negative. U+3000 begins with
  // 0xE3, but a curly quotation mark with 0xE2, so quotation marks alone do not count.
  return std::ranges::any_of(text, [](unsigned char byte) { return byte >= 0xE3; });
}

hb_feature_t Feature(const char* tag, bool on) {
  return {hb_tag_from_string(tag, -1), on, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END};
}

}  // namespace

struct Font::Libraries {
  FT_Library freeType = nullptr;
  FT_Face outlines = nullptr;
  hb_font_t* shaper = nullptr;
  hb_buffer_t* buffer = hb_buffer_create();

  ~Libraries() {
    hb_buffer_destroy(buffer);
    hb_font_destroy(shaper);
    FT_Done_FreeType(freeType);  // and its faces
  }
};

Font& Font::Of(Typeface typeface) {
  std::optional<Font>& font = Service<OpenFonts>().byTypeface[static_cast<int>(typeface)];
  return font ? *font : font.emplace(typeface);
}

Font::Font(Typeface typeface) : m_typeface(typeface), m_libraries(std::make_unique<Libraries>()) {
  const auto [path, index] = kFiles[static_cast<int>(typeface)];
  // Both calls return nonzero on failure, and the second runs only if the first has made the
  // library.
  if (FT_Init_FreeType(&m_libraries->freeType) ||
      FT_New_Face(m_libraries->freeType, path, index, &m_libraries->outlines)) {
    Fail("cannot open the font {}", path);
  }
  hb_blob_t* const file = hb_blob_create_from_file(path);
  hb_face_t* const face = hb_face_create(file, index);
  m_libraries->shaper = hb_font_create(face);
  // The shaper holds its own reference to the face, and the face to the file, so both can be
  // released here.
  hb_face_destroy(face);
  hb_blob_destroy(file);
}

// Defined here because the unique_ptr can only delete Libraries where that type is complete.
Font::~Font() = default;

std::span<const ShapedGlyph> Font::Shape(std::string_view text) {
  hb_buffer_t* const buffer = m_libraries->buffer;
  hb_buffer_clear_contents(buffer);
  hb_buffer_add_utf8(buffer, text.data(), std::ssize(text), 0, -1);
  // Clearing the buffer also forgets direction and script, so they are set for every text.
  hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
  hb_buffer_set_script(buffer, HB_SCRIPT_LATIN);
  // A caret must fit between any two letters, and English must not get the full-width quotation marks.
  const hb_feature_t features[] = {Feature("liga", m_typeface == Typeface::Icons),
                                   Feature("pwid", !HasIdeographs(text))};
  hb_shape(m_libraries->shaper, buffer, features, std::size(features));

  unsigned count = 0;
  const hb_glyph_info_t* const infos = hb_buffer_get_glyph_infos(buffer, &count);
  const hb_glyph_position_t* const positions = hb_buffer_get_glyph_positions(buffer, nullptr);
  // A new HarfBuzz font measures in the font's own units. With 1000 units to the em, an advance of
  // 500 becomes 0.5.
  const float em = m_libraries->outlines->units_per_EM;
  m_shaped.clear();
  for (unsigned i = 0; i < count; ++i) {
    m_shaped.push_back({infos[i].codepoint, infos[i].cluster, positions[i].x_advance / em,
                        Vec2(positions[i].x_offset, positions[i].y_offset) / em});
  }
  return m_shaped;
}

std::uint32_t Font::GlyphNamed(std::string_view name) {
  const std::span<const ShapedGlyph> glyphs = Shape(name);
  // Ligatures are on only for Typeface::Icons. There a known name joins into one glyph, while an
  // unknown one remains several.
  if (glyphs.size() != 1) Fail("there is no icon \"{}\"", name);
  return glyphs.front().id;
}

GlyphBitmap Font::Rasterise(std::uint32_t glyph, float emPixels, float shift) {
  const FT_Face face = m_libraries->outlines;
  // FreeType counts in 64ths of a pixel, so a shift of a third becomes 21.
  FT_Vector pen{std::lround(shift * kFreeTypeUnitsPerPixel), 0};
  // The transform stays with the face, so it must be set even when the shift is 0, or the last
  // glyph's would apply.
  FT_Set_Transform(face, nullptr, &pen);
  const FT_Int32 hinting = m_typeface == Typeface::Icons ? FT_LOAD_NO_HINTING : FT_LOAD_TARGET_LIGHT;
  // With no resolution given FreeType assumes 72 dots per inch, where a point is a pixel. The
  // width of 0 means the same as the height.
  if (FT_Set_Char_Size(face, 0, std::lround(emPixels * kFreeTypeUnitsPerPixel), 0, 0) ||
      FT_Load_Glyph(face, glyph, FT_LOAD_RENDER | hinting)) {
    return {};
  }
  const FT_Bitmap& drawn = face->glyph->bitmap;
  GlyphBitmap bitmap{.size{drawn.width, drawn.rows}};
  // FreeType gives the top edge above the baseline: a top of 10 with 12 rows puts the bottom at
  // -2.
  bitmap.corner = {face->glyph->bitmap_left, face->glyph->bitmap_top - bitmap.size.y};
  for (int y = 0; y < bitmap.size.y; ++y) {
    // Rows are `pitch` bytes apart, which can be more than the width, so each is copied without
    // its padding.
    const unsigned char* const row = drawn.buffer + y * drawn.pitch;
    bitmap.coverage.insert(bitmap.coverage.end(), row, row + drawn.width);
  }
  return bitmap;
}

}  // namespace velmo
