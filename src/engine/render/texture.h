#pragma once

#include "engine/render/image.h"
#include "engine/render/revision.h"
#include "engine/resource/resource_store.h"

namespace velmo {

enum class PixelFormat { Rgba8, HalfFloat, Depth };

struct Sampling {
  bool repeat = false;
  bool mipmaps = false;  // for what is seen at less than half its size
};

// A picture to draw with; (0, 0) is its top left and (1, 1) its bottom right. It reaches video memory when it
// is first drawn, and leaves it when it dies.
class Texture {
 public:
  static constexpr std::string_view kExtensions[] = {".png"};
  static constexpr bool kDecodesOnAnyThread = true;
  static std::shared_ptr<Texture> Decode(const ResourceFile& file);

  explicit Texture(Image image) : m_size(image.size), m_image(std::move(image)) {}
  // Of one pixel.
  static std::shared_ptr<Texture> Plain(Color color);

  std::string name;
  Sampling sampling;  // read when the pixels are uploaded

  glm::ivec2 Size() const { return m_size; }
  const Image& Pixels() const { return m_image; }
  // The next draw shows whatever has been written by then. The size stays.
  Image& EditPixels() {
    m_revision.Advance();
    return m_image;
  }

  PixelFormat Format() const { return m_format; }
  const Revision& Version() const { return m_revision; }

 protected:
  Texture(glm::ivec2 size, PixelFormat format) : m_size(size), m_format(format) {}

 private:
  glm::ivec2 m_size;
  PixelFormat m_format = PixelFormat::Rgba8;
  Image m_image;
  Revision m_revision;
};

enum class DepthBuffer { None, Attached };

// A texture to draw into. Its pixels exist in video memory only, and (0, 0) is its bottom left.
class RenderTexture : public Texture {
 public:
  explicit RenderTexture(glm::ivec2 size, PixelFormat format = PixelFormat::Rgba8,
                         DepthBuffer depth = DepthBuffer::None);

  // What a camera left in the depth buffer, to be sampled; null without one.
  const std::shared_ptr<Texture>& Depth() const { return m_depth; }

 private:
  std::shared_ptr<Texture> m_depth;
};

}  // namespace velmo
