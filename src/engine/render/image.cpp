#include "engine/render/image.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <cstring>
#include <memory>

#include "engine/base/error.h"

namespace velmo {
namespace {

constexpr int kChannels = sizeof(Pixel);
constexpr int kLongestEdge = 8192;

}  // namespace

Image Image::FromPng(std::string_view bytes) {
  const auto* const data = reinterpret_cast<const stbi_uc*>(bytes.data());
  const int length = static_cast<int>(bytes.size());
  glm::ivec2 size{0};
  if (!bytes.starts_with("\x89PNG") || !stbi_info_from_memory(data, length, &size.x, &size.y, nullptr)) {
    Fail("not a PNG picture");
  }
  if (size.x > kLongestEdge || size.y > kLongestEdge) Fail("{} x {} pixels are too many", size.x, size.y);

  const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> decoded(
      stbi_load_from_memory(data, length, &size.x, &size.y, nullptr, kChannels), &stbi_image_free);
  if (!decoded) Fail("the picture is damaged");
  Image image(size);
  std::memcpy(image.pixels.data(), decoded.get(), image.pixels.size() * kChannels);
  return image;
}

std::string Image::ToPng() const {
  std::string png;
  const auto append = [](void* to, void* bytes, int count) {
    static_cast<std::string*>(to)->append(static_cast<const char*>(bytes), count);
  };
  if (!stbi_write_png_to_func(append, &png, size.x, size.y, kChannels, pixels.data(), 0)) {
    Fail("a picture of {} x {} pixels cannot be encoded", size.x, size.y);
  }
  return png;
}

Image Image::Shrunk(int factor) const {
  Image small(size / factor);
  for (int y = 0; y < small.size.y; ++y) {
    for (int x = 0; x < small.size.x; ++x) {
      Color sum{0};
      for (int i = 0; i < factor * factor; ++i) {
        const Color color = ToColor(At(x * factor + i % factor, y * factor + i / factor));
        sum += Color(Vec3(color) * color.a, color.a);
      }
      if (sum.a > 0) small.At(x, y) = ToPixel({Vec3(sum) / sum.a, sum.a / (factor * factor)});
    }
  }
  return small;
}

}  // namespace velmo
