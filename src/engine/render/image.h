#pragma once

#include <cstdint>
#include <glm/ext/vector_uint4_sized.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"

namespace velmo {

using Pixel = glm::u8vec4;  // sRGB with straight alpha

inline Pixel ToPixel(Color color) { return Pixel(glm::clamp(color, 0.0f, 1.0f) * 255.0f + 0.5f); }
inline Color ToColor(Pixel pixel) { return Color(pixel) / 255.0f; }

// Pixels in memory, in rows from the top.
struct Image {
  Image() = default;
  explicit Image(glm::ivec2 extent, Pixel fill = Pixel(0))
      : size(extent), pixels(static_cast<std::size_t>(extent.x) * extent.y, fill) {}

  // How a PNG is written: Small compresses; Plain stores the rows unfiltered and uncompressed, some ten times
  // larger, so that decoding it comes down to copying.
  enum class Packing { Small, Plain };

  // Fails on a broken or absurdly large picture.
  static Image FromPng(std::string_view bytes);
  std::string ToPng(Packing packing = Packing::Small) const;

  Pixel& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * size.x + x]; }
  Pixel At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * size.x + x]; }

  // Each pixel is the mean of `factor` by `factor` of these, weighted by their alpha.
  Image Shrunk(int factor) const;

  glm::ivec2 size{0};
  std::vector<Pixel> pixels;
};

}  // namespace velmo
