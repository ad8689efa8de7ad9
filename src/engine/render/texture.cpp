/*
 * Makes textures from PNG data or a single colour, and targets to render into.
 */
#include "engine/render/texture.h"

namespace velmo {

std::shared_ptr<Texture> Texture::Decode(const ResourceFile& file) {
  auto texture = std::make_shared<Texture>(Image::FromPng(file.bytes));
  texture->name = file.Name();
  return texture;
}

std::shared_ptr<Texture> Texture::Plain(Color color) {
  return std::make_shared<Texture>(Image({1, 1}, ToPixel(color)));
}

// A side of 0 becomes 1. The depth texture passes through the same constructor, so its size
// matches.
RenderTexture::RenderTexture(glm::ivec2 size, PixelFormat format, DepthBuffer depth)
    : Texture(glm::max(size, 1), format) {
  if (depth == DepthBuffer::Attached) m_depth = std::make_shared<RenderTexture>(size, PixelFormat::Depth);
}

}  // namespace velmo
