#include "engine/render/image.h"

#include <gtest/gtest.h>

namespace velmo {
namespace {

// Odd in width, with every byte value in every channel, and rows that fill more than one stored block.
Image Gradient() {
  Image image({157, 131});
  for (int y = 0; y < image.size.y; ++y) {
    for (int x = 0; x < image.size.x; ++x) image.At(x, y) = Pixel(x, y, x * y, 255 - (x + y) % 256);
  }
  return image;
}

TEST(ImageTest, EachPackingLoadsToTheSamePixels) {
  for (const Image& source : {Gradient(), Image({1, 1}, {1, 2, 3, 4}), Image({300, 1}, {9, 8, 7, 0})}) {
    for (const Image::Packing packing : {Image::Packing::Small, Image::Packing::Plain}) {
      const Image loaded = Image::FromPng(source.ToPng(packing));
      EXPECT_EQ(loaded.size, source.size);
      EXPECT_EQ(loaded.pixels, source.pixels);
    }
  }
}

TEST(ImageTest, APlainPngIsAsLargeAsItsRowsAndEndsWithTheStandardEnd) {
  const Image source = Gradient();
  const std::string png = source.ToPng(Image::Packing::Plain);
  const std::size_t rows = source.pixels.size() * sizeof(Pixel) + source.size.y;
  EXPECT_GT(png.size(), rows);
  EXPECT_LT(png.size(), rows + 128);
  EXPECT_TRUE(png.ends_with(std::string_view("\0\0\0\0IEND\xAE\x42\x60\x82", 12)));  // its checksum is fixed
}

}  // namespace
}  // namespace velmo
