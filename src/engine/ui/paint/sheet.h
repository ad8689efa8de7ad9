#pragma once

#include <map>
#include <tuple>

#include "engine/ui/paint/atlas.h"
#include "engine/ui/text/font.h"

namespace velmo {

// One texture that gathers glyphs and sprites, each at the size in pixels at which it is drawn. So they are
// crisp at any window size, and text and sprites share a batch.
class Sheet {
 public:
  // In texels from the top left. Empty for a glyph without ink, and for anything once the sheet is full.
  struct Patch {
    glm::ivec2 corner{0};
    glm::ivec2 size{0};
    // From a glyph's pen or a sprite's bottom left to the patch's bottom left.
    glm::ivec2 reach{0};
  };

  // How many positions within a pixel a glyph can have.
  static constexpr int kPhases = 3;

  Sheet() { Reset(kFirstSize); }

  const Texture& Pixels() const { return *m_texture; }
  Vec2 WhiteTexel() const { return Vec2(kWhiteSize) / 2.0f; }
  const Patch& Glyph(Font& font, std::uint32_t glyph, float emPixels, int phase);
  // With its shape at that size, and its shadow around it.
  const Patch& Sprite(const std::shared_ptr<Atlas>& atlas, const Atlas::Entry& entry, glm::ivec2 size);

  bool IsFull() const { return m_full; }
  void Clear() { Reset(m_texture->Size().x); }
  // Clears it too; false when it cannot get any larger.
  bool Grow();

 private:
  static constexpr int kFirstSize = 1024;
  static constexpr int kLargestSize = 4096;
  static constexpr int kWhiteSize = 4;

  struct Shelf {
    int top;
    int height;
    int taken;
  };

  void Reset(int size);
  Patch Add(const Image& image, glm::ivec2 reach);

  std::unique_ptr<Texture> m_texture;
  std::vector<Shelf> m_shelves;
  std::map<std::tuple<const Font*, std::uint32_t, float, int>, Patch> m_glyphs;
  std::map<std::tuple<const Atlas::Entry*, int, int>, Patch> m_sprites;
  std::vector<std::shared_ptr<Atlas>> m_atlases;  // keep the entries' addresses from being used again
  bool m_full = false;
};

}  // namespace velmo
