/*
 * Packs glyphs and scaled sprites into one texture and remembers where each lies. Glyph and Sprite
 * look for a known patch first and make an image only when there is none; Add then puts it on a
 * shelf, a strip filled from left to right. When a new shelf does not fit, m_full is set and the
 * empty patch is remembered too, until Reset clears it. Reset, and so Grow, drops all patches,
 * which makes earlier references and texel positions invalid.
 */
#include "engine/ui/paint/sheet.h"

#include <algorithm>
#include <glm/vector_relational.hpp>

namespace velmo {
namespace {

// Every patch has a clear edge of this many texels, which smooths it when it is turned or scaled.
constexpr int kEdge = 1;
constexpr int kShelfStep = 8;

Image Whitened(const GlyphBitmap& bitmap) {
  // Clear texels are white as well, so that blending at the glyph's edge does not darken its
  // colour.
  Image image(bitmap.size + 2 * kEdge, Pixel(255, 255, 255, 0));
  for (int y = 0; y < bitmap.size.y; ++y) {
    for (int x = 0; x < bitmap.size.x; ++x)
      image.At(x + kEdge, y + kEdge).a = bitmap.coverage[y * bitmap.size.x + x];
  }
  return image;
}

// The mean of an area of the atlas, where all that lies outside the entry counts as clear.
Pixel Mean(const Image& source, const Atlas::Entry& entry, Vec2 from, Vec2 to) {
  constexpr float kWeightOfClear = 1e-4f;  // so that clear texels keep a fitting colour
  const glm::ivec2 low = glm::clamp(glm::ivec2(entry.corner - entry.margin), glm::ivec2(0), source.size - 1);
  const glm::ivec2 high =
      glm::clamp(glm::ivec2(entry.corner + entry.size + entry.margin) - 1, low, source.size - 1);
  Vec3 color(0);
  float alpha = 0;
  float weights = 0;
  for (int y = std::floor(from.y); y < to.y; ++y) {
    for (int x = std::floor(from.x); x < to.x; ++x) {
      // The part of the texel inside the area: from 2.25 to 3.5, texel 2 counts 0.75 and texel 3
      // counts 0.5.
      const Vec2 share = glm::min(Vec2(x, y) + 1.0f, to) - glm::max(Vec2(x, y), from);
      // Outside the entry, the nearest texel within lends its colour but adds no alpha, so
      // neighbouring sprites do not bleed in.
      const glm::ivec2 inside = glm::clamp(glm::ivec2(x, y), low, high);
      const Color texel = ToColor(source.At(inside.x, inside.y));
      const float covered = inside == glm::ivec2(x, y) ? texel.a * share.x * share.y : 0;
      color += Vec3(texel) * (covered + kWeightOfClear);
      weights += covered + kWeightOfClear;
      alpha += covered;
    }
  }
  return ToPixel(Color(color / weights, alpha / ((to.x - from.x) * (to.y - from.y))));
}

}  // namespace

const Sheet::Patch& Sheet::Glyph(Font& font, std::uint32_t glyph, float emPixels, int phase) {
  // This enters an empty patch at once, so a glyph without coverage is not rasterised again.
  const auto [known, isNew] = m_glyphs.try_emplace({&font, glyph, emPixels, phase});
  if (!isNew) return known->second;
  const GlyphBitmap bitmap = font.Rasterise(glyph, emPixels, static_cast<float>(phase) / kPhases);
  if (!bitmap.coverage.empty()) known->second = Add(Whitened(bitmap), bitmap.corner - kEdge);
  return known->second;
}

const Sheet::Patch& Sheet::Sprite(const std::shared_ptr<Atlas>& atlas, const Atlas::Entry& entry,
                                  glm::ivec2 size) {
  const auto [known, isNew] = m_sprites.try_emplace({&entry, size.x, size.y});
  if (!isNew) return known->second;
  // The key is the entry's address, so the atlas is kept alive as long as the key is in use.
  if (std::ranges::find(m_atlases, atlas) == m_atlases.end()) m_atlases.push_back(atlas);

  // The shape's edges fall between texels, so that they can fall between pixels.
  const Image& source = atlas->Pixels();
  const Vec2 step = entry.size / Vec2(size);
  // In texels of the patch: a margin of 5 at a step of 2 rounds up to 3, and the clear edge makes
  // it 4.
  const glm::ivec2 margin = glm::ivec2(glm::ceil(entry.margin / step)) + kEdge;
  Image image(size + 2 * margin);
  for (int y = 0; y < image.size.y; ++y) {
    for (int x = 0; x < image.size.x; ++x) {
      const Vec2 from = entry.corner + Vec2(glm::ivec2(x, y) - margin) * step;
      image.At(x, y) = Mean(source, entry, from, from + step);
    }
  }
  return known->second = Add(image, -margin);
}

bool Sheet::Grow() {
  if (m_texture->Size().x >= kLargestSize) return false;
  Reset(2 * m_texture->Size().x);
  return true;
}

void Sheet::Reset(int size) {
  m_texture = std::make_unique<Texture>(Image(glm::ivec2(size)));
  m_shelves.clear();
  m_glyphs.clear();
  m_sprites.clear();
  m_atlases.clear();
  m_full = false;
  // This must follow the clearing: with no shelves left, the white patch lands at the texture's
  // origin.
  Add(Image(glm::ivec2(kWhiteSize), Pixel(255)), {});
}

Sheet::Patch Sheet::Add(const Image& image, glm::ivec2 reach) {
  const glm::ivec2 room = m_texture->Size();
  // Heights are rounded up to a multiple of kShelfStep, so that images of similar height share a
  // shelf: 13 and 16 both use 16.
  const int height = (image.size.y + kShelfStep - 1) / kShelfStep * kShelfStep;
  auto shelf = std::ranges::find_if(
      m_shelves, [&](const Shelf& it) { return it.height == height && it.taken + image.size.x <= room.x; });
  if (shelf == m_shelves.end()) {
    const int top = m_shelves.empty() ? 0 : m_shelves.back().top + m_shelves.back().height;
    // Once set, this stays set and no shelf is added, though shelves with room left still take
    // images.
    m_full |= top + height > room.y || image.size.x > room.x;
    if (m_full) return {};
    // New shelves go to the end, because the next one's top is worked out from the last.
    shelf = m_shelves.insert(shelf, {top, height, 0});
  }
  const glm::ivec2 corner(shelf->taken, shelf->top);
  shelf->taken += image.size.x;
  Image& sheet = m_texture->EditPixels();
  for (int y = 0; y < image.size.y; ++y) {
    std::copy_n(&image.pixels[y * image.size.x], image.size.x, &sheet.At(corner.x, corner.y + y));
  }
  return {corner, image.size, reach};
}

}  // namespace velmo
