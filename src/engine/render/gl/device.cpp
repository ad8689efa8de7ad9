/*
 * Sets GL up and sends it targets, clears, copies and draws. Target and TargetSamples fix the size
 * and shift that Clip and DrawFlat go by, so the target is chosen before its clip. The draws share
 * Use, which readies a program and its uniforms, and Apply, which sets depth, culling and blending
 * anew for each look. Drawing into samples ends with ResolveSamples, which leaves its texture as
 * the target.
 */
#include "engine/render/gl/device.h"

#include <algorithm>

#include "engine/host/host.h"
#include "engine/render/gl/meshes.h"
#include "engine/render/gl/sample_resolve.h"
#include "engine/render/gl/windowless_context.h"

namespace velmo {
namespace {

// Looks for the words as plain substrings. GL returns null when it can't answer, and that counts
// as no.
bool Mentions(GLenum property, std::initializer_list<std::string_view> words) {
  const auto* const text = reinterpret_cast<const char*>(glGetString(property));
  return text && std::ranges::any_of(words, [&](std::string_view word) {
           return std::string_view(text).find(word) != std::string_view::npos;
         });
}

void Switch(GLenum capability, bool on) { on ? glEnable(capability) : glDisable(capability); }

// Replace keeps the depth test on but lets everything pass, because GL writes no depth while the
// test is off.
enum class Depth { Ignore, Test, Replace };

void Apply(DrawState state, Depth depth) {
  Switch(GL_DEPTH_TEST, depth != Depth::Ignore);
  glDepthFunc(depth == Depth::Replace ? GL_ALWAYS : GL_LEQUAL);
  // Blended surfaces are tested against the depth but leave it alone, so they don't hide what is
  // drawn behind them later.
  glDepthMask(state.blend == Blend::Opaque);
  Switch(GL_CULL_FACE, state.cull != Cull::Off);
  glCullFace(state.cull == Cull::Front ? GL_FRONT : GL_BACK);
  Switch(GL_BLEND, state.blend != Blend::Opaque);
  // The alpha channel has factors of its own so that coverage adds up: 0.5 over 0.5 gives 0.75.
  // Add and Multiply leave the target's alpha as it was.
  if (state.blend == Blend::Alpha)
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  if (state.blend == Blend::Add) glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
  if (state.blend == Blend::Multiply) glBlendFuncSeparate(GL_DST_COLOR, GL_ZERO, GL_ZERO, GL_ONE);
}

}  // namespace

struct Device::Parts {
  std::unique_ptr<gl::WindowlessContext> context;  // first, so that it outlives the objects made in it
  gl::Textures textures;
  gl::Programs programs;
  gl::Meshes meshes;
  std::optional<gl::SampleResolve> resolve;  // of moved samples, where they are textures
};

Device::Device(Context context) {
  m_parts = std::make_unique<Parts>(context == Context::Windowless ? std::make_unique<gl::WindowlessContext>()
                                                                   : nullptr);
  m_software = Mentions(GL_RENDERER, {"llvmpipe", "softpipe"});
  m_halfFloat = Mentions(GL_EXTENSIONS, {"GL_EXT_color_buffer_half_float", "GL_EXT_color_buffer_float"});
  GLint major = 0;
  GLint minor = 0;
  glGetIntegerv(GL_MAJOR_VERSION, &major);
  glGetIntegerv(GL_MINOR_VERSION, &minor);
  // Only the software rasteriser moves its samples. It copies a resolved picture on the calling thread, after
  // waiting for everything before, so it is spared that where the samples can be read as textures.
  if (m_software && major * 10 + minor >= 31 && m_parts->resolve.emplace().Ready()) {
    m_parts->textures.MakeSamplesReadable();
  } else {
    m_parts->resolve.reset();
  }
  // Clockwise triangles are the front ones, which the culling in Apply relies on.
  glFrontFace(GL_CW);
  glDisable(GL_DITHER);
}

// The members are destroyed after this body, and their GL objects must be freed in the context
// they belong to.
Device::~Device() { MakeCurrent(); }

void Device::MakeCurrent() {
  if (m_parts->context) m_parts->context->MakeCurrent();
}

// Resets the shift, as only samples have a margin. The clip is left alone, so one set for another
// target has to be set again or lifted.
void Device::Target(const RenderTexture* target) {
  m_targetSize = target ? target->Size() : CurrentHost().ScreenSize();
  m_shift = glm::ivec2(0);
  glBindFramebuffer(GL_FRAMEBUFFER, target ? m_parts->textures.FramebufferOf(*target) : 0);
  glViewport(0, 0, m_targetSize.x, m_targetSize.y);
}

void Device::TargetSamples(glm::ivec2 size, glm::ivec2 shift) {
  const int margin = m_software ? kTileEdge : 0;
  m_targetSize = size;
  // On the software rasteriser a picture of 800 by 600 with shift (10, 70) gets samples of 864 by
  // 664 and a shift of (10, 63). Elsewhere the margin is 0 and the shift is always 0.
  m_shift = m_samplesShift = glm::clamp(shift, 0, std::max(margin - 1, 0));
  // Without a resolve of their own, moved samples resolve by a plain picture of their size. Asked for with
  // them, it lives as long as they do, rather than being made again each time that the picture moves away
  // from the corner.
  if (m_software && !m_parts->resolve) m_parts->textures.PlainFramebuffer(size + margin);
  glBindFramebuffer(GL_FRAMEBUFFER, m_parts->textures.MultisampleFramebuffer(size + margin));
  glViewport(m_shift.x, m_shift.y, size.x, size.y);
}

// The target must have the size last given to TargetSamples, since the samples are found by size
// plus margin. Without a shift they resolve straight into the target; with one they go through the
// resolve shader, or else through a plain picture and a second blit.
void Device::ResolveSamples(const RenderTexture& target, std::optional<DrawList::Clip> area) {
  const glm::ivec2 size = target.Size() + (m_software ? kTileEdge : 0);
  const auto [low, high] = area.value_or(DrawList::Clip{{0, 0}, target.Size()});
  // With a shift of (10, 20), the target's pixel (0, 0) is read from (10, 20).
  const glm::ivec2 from = low + m_samplesShift;
  const glm::ivec2 to = high + m_samplesShift;
  const GLbitfield buffers = GL_COLOR_BUFFER_BIT | (target.Depth() ? GL_DEPTH_BUFFER_BIT : 0);
  GLuint source = m_parts->textures.MultisampleFramebuffer(size);
  if (m_samplesShift != glm::ivec2(0) && m_parts->resolve) {
    const gl::Textures::Samples samples = *m_parts->textures.ReadableSamples(size);
    // Target comes before Clip because it sets the shift to 0, and the area is in the target's own
    // pixels.
    Target(&target);
    Clip(area);
    m_parts->meshes.BindNothing();
    m_parts->resolve->Draw(samples.color, target.Depth() ? samples.depth : 0, m_samplesShift);
    Clip(std::nullopt);
    return;
  }
  if (m_samplesShift != glm::ivec2(0)) {
    // Samples resolve only into the same place, so moved ones go by a picture of their size.
    const GLuint resolved = m_parts->textures.PlainFramebuffer(size);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, source);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolved);
    glBlitFramebuffer(from.x, from.y, to.x, to.y, from.x, from.y, to.x, to.y, buffers, GL_NEAREST);
    source = resolved;
  }
  Target(&target);
  // Target binds its framebuffer for reading as well as drawing, so the source has to be bound
  // after it.
  glBindFramebuffer(GL_READ_FRAMEBUFFER, source);
  glBlitFramebuffer(from.x, from.y, to.x, to.y, low.x, low.y, high.x, high.y, buffers, GL_NEAREST);
}

void Device::Copy(const RenderTexture& from, const RenderTexture& to) {
  // A blit obeys the scissor, so a clip left on would cut the copy short.
  Clip(std::nullopt);
  Target(&to);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, m_parts->textures.FramebufferOf(from));
  glBlitFramebuffer(0, 0, to.Size().x, to.Size().y, 0, 0, to.Size().x, to.Size().y, GL_COLOR_BUFFER_BIT,
                    GL_NEAREST);
}

void Device::Clip(std::optional<DrawList::Clip> area) {
  Switch(GL_SCISSOR_TEST, area.has_value());
  if (area) {
    // GL refuses a negative size and would keep the old scissor. An area turned inside out becomes
    // empty instead, and nothing is drawn.
    const glm::ivec2 size = glm::max(area->high - area->low, 0);
    glScissor(area->low.x + m_shift.x, area->low.y + m_shift.y, size.x, size.y);
  }
}

void Device::Clear(Color color) {
  // glClear obeys the depth mask, which a blended draw leaves off. It ignores the viewport, so the
  // margin of the samples is cleared too, unless a clip is set.
  glDepthMask(GL_TRUE);
  glClearColor(color.r, color.g, color.b, color.a);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

// On false there is no usable program, and the callers skip the draw.
bool Device::Use(const Look& look) {
  const gl::Program& program = m_parts->programs.For(look);
  if (!program.Use()) return false;
  program.SetUniforms(look, m_parts->textures);
  return true;
}

// The renderer must have a mesh, and the sub-mesh must exist in it.
void Device::DrawSubMesh(const MeshRenderer& renderer, std::size_t subMesh, const Look& look,
                         DrawState state) {
  m_parts->meshes.Bind(renderer);
  if (!Use(look)) return;
  Apply(state, Depth::Test);
  const Mesh::SubMesh& part = renderer.mesh->subMeshes[subMesh];
  // With an index buffer bound, the pointer is an offset in bytes: first index 36 starts at byte
  // 144.
  glDrawElements(GL_TRIANGLES, part.indexCount, GL_UNSIGNED_INT,
                 reinterpret_cast<const void*>(part.firstIndex * sizeof(std::uint32_t)));
}

void Device::DrawCover(const Look& look, bool writesDepth) {
  if (!Use(look)) return;
  m_parts->meshes.BindNothing();
  // Even with writesDepth, depth is written only if the material's blend is opaque, as Apply masks
  // it otherwise.
  Apply({look.material.state.blend, Cull::Off}, writesDepth ? Depth::Replace : Depth::Ignore);
  glDrawArrays(GL_TRIANGLES, 0, 3);
}

void Device::DrawFlat(const DrawList& list, const Material& material) {
  // Holds the size and its inverse: for 800 by 600, (800, 600, 1/800, 1/600).
  m_flatUniforms.Set("u_targetSize", Vec4(m_targetSize, 1.0f / Vec2(m_targetSize)));
  m_parts->meshes.Bind(list.Vertices());
  Apply({Blend::Alpha, Cull::Off}, Depth::Ignore);
  for (const DrawList::Batch& batch : list.Batches()) {
    if (!Use({material.GetShader(), batch.texture ? 1 : 0, material, {&m_flatUniforms}})) continue;
    m_parts->textures.Bind(0, batch.texture);
    // Called for batches without a clip too, which lifts the one before. The call after the loop
    // does the same for the last batch.
    Clip(batch.clip);
    glDrawArrays(GL_TRIANGLES, batch.firstVertex, batch.vertexCount);
  }
  Clip(std::nullopt);
}

void Device::WarmUp() {
  // The software rasteriser compiles a resolve for each kind of samples: a side a power of two or not, with
  // depth or without, moved or not. Small ones of every kind stand for all.
  const int margin = m_software ? kTileEdge : 0;
  // With a margin of 64 this is 128, so the targets have sides of 64 and 65 and their samples 128
  // and 129: one a power of two, one not. Without a margin the sides are 2 and 3.
  const int pot = std::max(2 * margin, 2);
  for (const int x : {pot, pot + 1}) {
    for (const int y : {pot, pot + 1}) {
      for (const DepthBuffer depth : {DepthBuffer::None, DepthBuffer::Attached}) {
        const RenderTexture target(glm::ivec2(x, y) - margin, PixelFormat::Rgba8, depth);
        for (const glm::ivec2 shift : {glm::ivec2(0), glm::ivec2(1)}) {
          TargetSamples(target.Size(), shift);
          Clear(Color(0));
          ResolveSamples(target);
        }
      }
    }
  }
  Finish();
}

void Device::Rehearse(const MeshRenderer& renderer, const Keywords& globals) {
  if (!renderer.mesh) return;
  // Two pixels a side are enough, since what counts is that the draws are issued.
  TargetSamples({2, 2});
  // A sub-mesh is drawn only if there is a material at its index.
  const std::size_t count = std::min(renderer.mesh->subMeshes.size(), renderer.materials.size());
  for (std::size_t i = 0; i < count; ++i) {
    const Material* const material = renderer.materials[i].get();
    if (!material) continue;
    const Shader& shader = material->GetShader();
    DrawSubMesh(renderer, i, {shader, 0, *material, {&renderer.properties, nullptr}}, material->state);
    if (material->state.blend == Blend::Opaque && globals.Has(shader.hullKeyword))
      DrawSubMesh(renderer, i, {shader, 1, *material, {&renderer.properties, nullptr}},
                  {.cull = Cull::Front});
  }
}

Image Device::Read(const RenderTexture& texture) {
  Image image(texture.Size());
  Target(&texture);
  glReadPixels(0, 0, image.size.x, image.size.y, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
  // GL hands over the bottom row first, so the rows are swapped end for end. Of five rows, 0
  // trades with 4 and 1 with 3, and the middle one stays.
  for (int top = 0, bottom = image.size.y - 1; top < bottom; ++top, --bottom) {
    std::swap_ranges(&image.At(0, top), &image.At(0, top) + image.size.x, &image.At(0, bottom));
  }
  return image;
}

std::size_t Device::ProgramsCompiled() const { return m_parts->programs.Compiled(); }

void Device::Flush() { glFlush(); }

void Device::Finish() { glFinish(); }

void Device::ForgetTheDead() {
  m_parts->textures.ForgetTheDead();
  m_parts->programs.ForgetTheDead();
  m_parts->meshes.ForgetTheDead();
}

}  // namespace velmo
