#pragma once

#include <optional>

#include "engine/render/gl/objects.h"
#include "engine/render/texture.h"

namespace velmo::gl {

// The textures in video memory, and the framebuffers over those that are drawn into.
class Textures {
 public:
  // No texture is a white one.
  void Bind(int unit, const Texture* texture);
  GLuint FramebufferOf(const RenderTexture& texture);
  // With colour and depth; the same one for as long as the size stays.
  GLuint MultisampleFramebuffer(glm::ivec2 size);
  void ForgetTheDead() { m_twins.ForgetTheDead(); }

 private:
  struct Twin {
    TextureObject texture;
    std::optional<Framebuffer> framebuffer;
  };
  struct Samples {
    explicit Samples(glm::ivec2 extent) : size(extent) {}

    Framebuffer framebuffer;
    Renderbuffer color;
    Renderbuffer depth;
    glm::ivec2 size;
  };

  Twin& TwinOf(const Texture& texture);

  Twins<Twin> m_twins;
  std::optional<Samples> m_samples;
  std::shared_ptr<Texture> m_white = Texture::Plain(kWhite);
};

}  // namespace velmo::gl
