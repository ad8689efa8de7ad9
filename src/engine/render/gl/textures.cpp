/*
 * Keeps textures and framebuffers in video memory in step with what the engine asks for. Textures
 * pass through TwinOf, which uploads the new and the changed ones, before they are bound or drawn
 * into. Framebuffers that belong to no texture are kept by size and sample count, and
 * ForgetTheDead drops those not asked for since its last call. A framebuffer is left bound only
 * when it has just been made, so callers bind the name they get themselves.
 */
#include "engine/render/gl/textures.h"

#include <GLES3/gl31.h>

#include <glm/ext/vector_uint4_sized.hpp>
#include <vector>

namespace velmo::gl {
namespace {

// Uploads use a unit of their own, so that they disturb nothing that is bound for a draw.
constexpr GLenum kUploadUnit = GL_TEXTURE15;

struct Layout {
  GLint internalFormat;
  GLenum format;
  GLenum type;
  // Serves for magnifying, and for minifying without mipmaps. Depth is GL_NEAREST because a depth
  // texture read without comparison is incomplete in GL ES 3 when filtered linearly.
  GLint filter;
};

// By PixelFormat.
constexpr Layout kLayouts[] = {
    {GL_RGBA8, GL_RGBA, GL_UNSIGNED_BYTE, GL_LINEAR},
    {GL_RGBA16F, GL_RGBA, GL_HALF_FLOAT, GL_LINEAR},
    {GL_DEPTH_COMPONENT24, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, GL_NEAREST},
};

// Where the pixels of a level sample the level before along one axis: two neighbours and the weight of the
// second.
struct Tap {
  int low;
  int high;
  float share;
};

// Maps each new pixel's centre back onto the old row. From 5 pixels to 2 the ratio is 2.5: pixel 0
// falls at 0.5 * 2.5 - 0.5 = 0.75, between 0 and 1 with share 0.75, and pixel 1 at 3.25, between 3
// and 4 with share 0.25.
std::vector<Tap> TapsAlong(int before, int after) {
  const float ratio = static_cast<float>(before) / static_cast<float>(after);
  std::vector<Tap> taps(after);
  for (int at = 0; at < after; ++at) {
    const float position = std::max((static_cast<float>(at) + 0.5f) * ratio - 0.5f, 0.0f);
    const int low = std::min(static_cast<int>(position), before - 1);
    // The second neighbour stops at the last pixel, so a side of length 1 samples pixel 0 twice.
    taps[at] = {low, std::min(low + 1, before - 1), position - static_cast<float>(low)};
  }
  return taps;
}

// The next mipmap level: half the size, rounded down, each pixel sampled linearly at its centre, as the
// driver's own mipmaps are. Made here because the software rasteriser compiles code for each new texture size
// that it makes mipmaps for, which takes longer than this.
Image NextLevel(const Image& image) {
  Image next(glm::max(image.size / 2, 1));
  // Fails for an odd side, and for a side of 1, which stays 1; those go through the taps below.
  if (image.size == next.size * 2) {  // each pixel the mean of four, the common case, in whole numbers
    for (int y = 0; y < next.size.y; ++y) {
      for (int x = 0; x < next.size.x; ++x) {
        // Four bytes add up to 1020 at most, which needs the 16 bits. The 2 rounds to the nearest:
        // 1, 2, 2, 2 give (7 + 2) / 4 = 2, where 7 / 4 would give 1.
        const glm::u16vec4 sum = glm::u16vec4(image.At(2 * x, 2 * y)) +
                                 glm::u16vec4(image.At(2 * x + 1, 2 * y)) +
                                 glm::u16vec4(image.At(2 * x, 2 * y + 1)) +
                                 glm::u16vec4(image.At(2 * x + 1, 2 * y + 1)) + glm::u16vec4(2);
        next.At(x, y) = Pixel(sum / glm::u16vec4(4));
      }
    }
    return next;
  }
  const std::vector<Tap> across = TapsAlong(image.size.x, next.size.x);
  const std::vector<Tap> down = TapsAlong(image.size.y, next.size.y);
  for (int y = 0; y < next.size.y; ++y) {
    const Tap& row = down[y];
    for (int x = 0; x < next.size.x; ++x) {
      const Tap& column = across[x];
      const auto sample = [&](int line) {
        return glm::mix(Vec4(image.At(column.low, line)), Vec4(image.At(column.high, line)), column.share);
      };
      // The conversion to whole numbers cuts off, so the 0.5 makes it round.
      next.At(x, y) = Pixel(glm::mix(sample(row.low), sample(row.high), row.share) + 0.5f);
    }
  }
  return next;
}

void Upload(const Texture& texture, GLuint name) {
  const Layout& layout = kLayouts[static_cast<int>(texture.Format())];
  const std::vector<Pixel>& pixels = texture.Pixels().pixels;
  const GLint wrap = texture.sampling.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  glActiveTexture(kUploadUnit);
  glBindTexture(GL_TEXTURE_2D, name);
  // A null pointer reserves the storage and leaves its content undefined, as suits a texture that
  // is to be drawn into.
  glTexImage2D(GL_TEXTURE_2D, 0, layout.internalFormat, texture.Size().x, texture.Size().y, 0, layout.format,
               layout.type, pixels.empty() ? nullptr : pixels.data());
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, layout.filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                  texture.sampling.mipmaps ? GL_LINEAR_MIPMAP_LINEAR : layout.filter);
  if (!texture.sampling.mipmaps) return;
  // With no pixels here to halve, the driver has to make the levels.
  if (pixels.empty()) return glGenerateMipmap(GL_TEXTURE_2D);
  Image level = NextLevel(texture.Pixels());
  // The chain must reach 1 by 1, or the texture is incomplete and cannot be sampled with a mipmap
  // filter: 8 by 2 goes on to 4 by 1, 2 by 1 and 1 by 1.
  for (GLint index = 1;; ++index) {
    glTexImage2D(GL_TEXTURE_2D, index, layout.internalFormat, level.size.x, level.size.y, 0, layout.format,
                 layout.type, level.pixels.data());
    if (level.size == glm::ivec2(1)) break;
    level = NextLevel(level);
  }
}

// Works on whatever is bound to GL_FRAMEBUFFER, so the caller binds that first. With 0 samples the
// storage is the plain kind.
void Attach(GLenum attachment, GLuint renderbuffer, GLenum format, glm::ivec2 size, int samples) {
  glBindRenderbuffer(GL_RENDERBUFFER, renderbuffer);
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, renderbuffer);
}

// Needs its framebuffer bound, as Attach does, and a texture without storage:
// glTexStorage2DMultisample fixes size and format for good. Another size therefore gets textures
// of its own.
void AttachReadable(GLenum attachment, GLuint texture, GLenum format, glm::ivec2 size, int samples) {
  glActiveTexture(kUploadUnit);
  glBindTexture(GL_TEXTURE_2D_MULTISAMPLE, texture);
  glTexStorage2DMultisample(GL_TEXTURE_2D_MULTISAMPLE, samples, format, size.x, size.y, GL_TRUE);
  glFramebufferTexture2D(GL_FRAMEBUFFER, attachment, GL_TEXTURE_2D_MULTISAMPLE, texture, 0);
}

}  // namespace

// A changed texture is uploaded again under the same GL name, so a framebuffer made over it stays
// attached to it.
Textures::Twin& Textures::TwinOf(const Texture& texture) {
  return m_twins.Of(texture.Version(), [&](const Twin& twin) { Upload(texture, twin.texture); });
}

void Textures::Bind(int unit, const Texture* texture) {
  // This comes before the unit is chosen, because an upload makes kUploadUnit the active one.
  const GLuint name = TwinOf(texture ? *texture : *m_white).texture;
  glActiveTexture(GL_TEXTURE0 + unit);
  glBindTexture(GL_TEXTURE_2D, name);
}

GLuint Textures::FramebufferOf(const RenderTexture& texture) {
  Twin& twin = TwinOf(texture);
  if (twin.framebuffer) return *twin.framebuffer;
  glBindFramebuffer(GL_FRAMEBUFFER, twin.framebuffer.emplace());
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, twin.texture, 0);
  if (texture.Depth()) {
    // This may add an entry to the map that `twin` lies in; references into an unordered_map
    // outlast that. An upload here does not touch the framebuffer binding.
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D,
                           TwinOf(*texture.Depth()).texture, 0);
  }
  return *twin.framebuffer;
}

GLuint Textures::MultisampleFramebuffer(glm::ivec2 size) { return FramebufferOf(size, kSamples); }

GLuint Textures::PlainFramebuffer(glm::ivec2 size) { return FramebufferOf(size, 0); }

GLuint Textures::FramebufferOf(glm::ivec2 size, int samples) {
  const auto [place, isNew] = m_buffers.try_emplace({size.x, size.y, samples});
  Buffers& buffers = place->second;
  buffers.used = true;
  if (!isNew) return buffers.framebuffer;
  glBindFramebuffer(GL_FRAMEBUFFER, buffers.framebuffer);
  // Decided once, when the entry is made: a size first asked for before MakeSamplesReadable keeps
  // its renderbuffers for as long as the entry lives.
  if (samples > 0 && m_readableSamples) {
    const auto& [color, depth] = buffers.readable.emplace();
    AttachReadable(GL_COLOR_ATTACHMENT0, color, GL_RGBA8, size, samples);
    AttachReadable(GL_DEPTH_ATTACHMENT, depth, GL_DEPTH_COMPONENT24, size, samples);
    return buffers.framebuffer;
  }
  Attach(GL_COLOR_ATTACHMENT0, buffers.color, GL_RGBA8, size, samples);
  Attach(GL_DEPTH_ATTACHMENT, buffers.depth, GL_DEPTH_COMPONENT24, size, samples);
  return buffers.framebuffer;
}

// Only looks: it neither makes the framebuffer nor marks it as used, so MultisampleFramebuffer has
// to be asked for that size first.
std::optional<Textures::Samples> Textures::ReadableSamples(glm::ivec2 size) const {
  const auto place = m_buffers.find({size.x, size.y, kSamples});
  if (place == m_buffers.end() || !place->second.readable) return std::nullopt;
  const auto& [color, depth] = *place->second.readable;
  return Samples{color, depth};
}

void Textures::ForgetTheDead() {
  m_twins.ForgetTheDead();
  // An entry asked for since the last call survives this one with its mark cleared, and goes at
  // the next unless it is asked for again.
  std::erase_if(m_buffers, [](const auto& buffers) { return !buffers.second.used; });
  for (auto& [size, buffers] : m_buffers) buffers.used = false;
}

}  // namespace velmo::gl
