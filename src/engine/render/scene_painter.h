#pragma once

#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/still_picture.h"

namespace velmo {

class Device;
class Graphics;

// Decides what of the scene a camera or the light sees, and in which order it is drawn.
class ScenePainter {
 public:
  ScenePainter(Graphics& graphics, Device& device) : m_graphics(graphics), m_device(device) {}

  // Brings the light and its shadows up to date, for the cameras that follow. What draws pictures for the
  // viewer's objects (a mirror) draws them first, so that the software rasteriser draws those while the
  // shadows are being sent; their samples are resolved after the shadows, since resolving them at once would
  // wait for them.
  void DrawShadows(Camera* viewer = nullptr);
  // The target needs a depth buffer unless the camera smooths its edges.
  void Draw(Camera& camera, const RenderTexture& target, const Replacement& replacement = {});
  // How many drawings have put back the still picture and drawn only the rest over it.
  std::size_t DrawingsOverStill() const { return m_drawingsOverStill; }

 private:
  // One sub-mesh.
  struct Item {
    const MeshRenderer* renderer;
    const Material* material;
    std::size_t subMesh;
    float distance;
    std::size_t sequence;
    bool dense = false;  // opaque, with many triangles to each pixel of its box on screen
    std::pair<Vec2, Vec2> box{Vec2(0), Vec2(0)};  // on screen, in pixels from the bottom left
    bool kept = false;                            // in the still picture
  };

  void Announce(Camera& camera);
  void Gather(const Camera& camera, glm::ivec2 size, const Replacement& replacement);
  Bounds GatherCasters();
  template <class Filter>
  void AddItems(const MeshRenderer& renderer, float distance, Filter wanted);
  void FindDense(const Mat4& viewProjection, glm::ivec2 size);
  // In order, those that are wanted. The dense items come first, and are flushed, so that their tiles can be
  // drawn while the rest is still being sent.
  template <class Filter>
  void DrawItems(const Replacement& replacement, Filter wanted);
  // Whether the still picture can be used for this drawing, with the items that it keeps marked.
  bool SortStill(const Camera& camera, const RenderTexture& target, const Replacement& replacement);
  // What the items that are not kept may cover, or nothing when that is most of the target.
  std::optional<DrawList::Clip> LiveArea(glm::ivec2 size) const;
  void DrawOverStill(const Camera& camera, const RenderTexture& target, DrawList::Clip area,
                     glm::ivec2 shift);
  // How far to move the picture within its samples, so that the middle of the dense items' box falls on a
  // corner of the software rasteriser's tiles and four of its threads share them, not one or two; nothing
  // when it lies near a corner already.
  glm::ivec2 DenseShift() const;
  void SetView(const Mat4& view, const Mat4& projection, glm::ivec2 size, glm::ivec2 shift = glm::ivec2(0));
  void DrawItem(const Item& item, const Shader& shader, int pass, DrawState state);
  void Soften(const std::shared_ptr<RenderTexture>& sharp);
  void ResolveHeld();

  Graphics& m_graphics;
  Device& m_device;
  std::vector<Item> m_items;
  Properties m_uniforms;
  bool m_mirrored = false;
  std::shared_ptr<Material> m_caster;
  std::shared_ptr<Material> m_blur;
  std::shared_ptr<RenderTexture> m_shadowMap;
  StillPicture m_still;
  std::shared_ptr<Material> m_putBack;
  std::size_t m_drawingsOverStill = 0;
  bool m_holdsResolves = false;
  const RenderTexture* m_heldResolve = nullptr;  // the last samples drawn, to be resolved into this
};

}  // namespace velmo
