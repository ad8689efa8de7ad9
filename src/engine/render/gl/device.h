#pragma once

#include "engine/render/draw_list.h"
#include "engine/render/look.h"
#include "engine/render/mesh_renderer.h"

namespace velmo {

// The one way to GL: targets, and the three kinds of draw. It knows nothing of cameras or lights.
class Device {
 public:
  enum class Context { Current, Windowless };

  explicit Device(Context context);
  ~Device();

  // Before any of the rest, in case another engine has drawn on this thread.
  void MakeCurrent();
  // Whether the processor does the drawing.
  bool IsSoftware() const { return m_software; }
  bool SupportsHalfFloat() const { return m_halfFloat; }

  // Null is the window.
  void Target(const RenderTexture* target);
  // The software rasteriser draws the target in squares of this edge, each square on one thread.
  static constexpr int kTileEdge = 64;

  // Draws into several samples a pixel, until they are resolved into a texture of the same size. On the
  // software rasteriser the samples have a margin of one tile, and the picture lies `shift` pixels (each
  // below `kTileEdge`) from their corner: that moves what falls on each tile, and nothing else. A shader that
  // reads gl_FragCoord takes the shift away; clips and resolves are in the picture's own pixels.
  void TargetSamples(glm::ivec2 size, glm::ivec2 shift = glm::ivec2(0));
  // Into the same pixels of the target: those of the area, or all.
  void ResolveSamples(const RenderTexture& target, std::optional<DrawList::Clip> area = std::nullopt);
  // The colours of one texture into another of the same size, unclipped. The software rasteriser copies them
  // on the calling thread, and at once, while its own threads go on with what was flushed before; what was
  // not waits for the copy.
  void Copy(const RenderTexture& from, const RenderTexture& to);
  // Keeps the draws that follow within the area, in pixels of the target from the bottom left, until there
  // is none.
  void Clip(std::optional<DrawList::Clip> area);
  // The depth too.
  void Clear(Color color);

  void DrawSubMesh(const MeshRenderer& renderer, std::size_t subMesh, const Look& look, DrawState state);
  // One triangle over the whole target, whose corners the shader makes from gl_VertexID.
  // With `writesDepth` the depth that the shader gives takes the place of the target's.
  void DrawCover(const Look& look, bool writesDepth = false);
  // Pass 0 of the material draws the batches without a texture, and pass 1 those with one.
  void DrawFlat(const DrawList& list, const Material& material);

  // Has the driver make, ahead of their first use, what it makes for resolving samples: without this the
  // first page to need them waits for the software rasteriser's compiler.
  void WarmUp();
  // Draws each sub-mesh once into samples that nobody sees, as a camera would, so that the driver compiles
  // its programs and takes in its textures now rather than in the first frame that shows it. The global
  // keywords decide, as for a camera, whether an outline is drawn too.
  void Rehearse(const MeshRenderer& renderer, const Keywords& globals);

  Image Read(const RenderTexture& texture);
  // Since the device was made, dead ones included.
  std::size_t ProgramsCompiled() const;
  // Has the driver start on what it has been sent so far.
  void Flush();
  // Waits until everything is drawn.
  void Finish();
  // Frees the video memory of the textures, meshes and shaders that are gone.
  void ForgetTheDead();

 private:
  struct Parts;

  bool Use(const Look& look);

  std::unique_ptr<Parts> m_parts;
  glm::ivec2 m_targetSize{0};
  glm::ivec2 m_shift{0};         // of the picture in what is drawn into
  glm::ivec2 m_samplesShift{0};  // the same, in the samples last drawn into
  Properties m_flatUniforms;
  bool m_software = false;
  bool m_halfFloat = false;
};

}  // namespace velmo
