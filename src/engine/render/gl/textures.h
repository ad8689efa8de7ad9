#pragma once

#include <map>
#include <optional>
#include <tuple>

#include "engine/render/gl/objects.h"
#include "engine/render/texture.h"

namespace velmo::gl {

// The textures in video memory, and the framebuffers over those that are drawn into.
class Textures {
 public:
  // Asked for in each pixel of a multisample framebuffer.
  static constexpr int kSamples = 4;

  // No texture is a white one.
  void Bind(int unit, const Texture* texture);
  GLuint FramebufferOf(const RenderTexture& texture);
  // With colour and depth; the same one for a size, for as long as it is asked for in every frame.
  GLuint MultisampleFramebuffer(glm::ivec2 size);
  // The same, with one sample a pixel.
  GLuint PlainFramebuffer(glm::ivec2 size);
  // From now on the samples are textures, which a shader can read (OpenGL ES 3.1).
  void MakeSamplesReadable() { m_readableSamples = true; }
  struct Samples {
    GLuint color = 0;
    GLuint depth = 0;
  };
  // Those of the multisample framebuffer of that size, or none when they are not textures.
  std::optional<Samples> ReadableSamples(glm::ivec2 size) const;
  void ForgetTheDead();

 private:
  struct Twin {
    TextureObject texture;
    std::optional<Framebuffer> framebuffer;
  };
  struct Buffers {
    Framebuffer framebuffer;
    Renderbuffer color;
    Renderbuffer depth;
    std::optional<std::pair<TextureObject, TextureObject>> readable;  // in their place: colour and depth
    bool used = true;
  };

  Twin& TwinOf(const Texture& texture);
  GLuint FramebufferOf(glm::ivec2 size, int samples);

  Twins<Twin> m_twins;
  std::map<std::tuple<int, int, int>, Buffers> m_buffers;  // by width, height and samples
  std::shared_ptr<Texture> m_white = Texture::Plain(kWhite);
  bool m_readableSamples = false;
};

}  // namespace velmo::gl
