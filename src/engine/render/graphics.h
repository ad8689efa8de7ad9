#pragma once

#include <functional>

#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/material.h"

namespace velmo {

class Device;
class ScenePainter;

// Draws the game: `Service<Graphics>()`. At first drawing is off and nothing touches GL. Whatever draws
// without a window makes a windowless context for this engine, and fails when the machine has no GLES 3.
class Graphics {
 public:
  Graphics();
  ~Graphics();

  // From now on every frame is drawn with the GLES 3 context that is current on this thread, which must stay
  // so for as long as the engine lives; `present` then shows it. The window needs no depth buffer or samples.
  void DrawToWindow(std::function<void()> present);
  // While this is on every frame is drawn, to completion, into a picture that nobody sees.
  void DrawUnseen(bool on) { m_drawsUnseen = on; }
  // Whether the frames are drawn at all: to the window, or unseen.
  bool DrawsFrames() const { return m_present || m_drawsUnseen; }
  // `fill` is called whenever the screen is drawn, and only then.
  void SetOverlay(std::function<void(DrawList&)> fill) { m_fillOverlay = std::move(fill); }

  // At the next frame that is drawn, readies the driver for work that it compiles code for on first use and
  // that would otherwise hold up the first frame of a page: for a moment in which little else is drawn.
  void WarmUp() { m_warmsUp = true; }
  // At the next frame that is drawn, draws what is below the object, shown or hidden, once where nobody sees
  // it: the frame that first shows it then waits neither for the compiler nor for the upload of its textures.
  void Rehearse(SceneObject& object) { m_rehearsed.emplace_back(object); }
  // Draws the screen now, with what was asked to be rehearsed, into a picture that nobody sees: for a scene
  // that is set up for a moment so that the driver compiles what a later page will need to draw it.
  void DrawScreenUnseen();
  // The shader variants compiled so far: a frame that adds none found every program it needed ready.
  std::size_t ProgramsCompiled();
  // How many drawings of a camera have put back what rests and drawn only the rest.
  std::size_t DrawingsOverStill();

  // The frame's step.
  void DrawFrame();
  // Waits until everything asked for so far is drawn.
  void Finish();
  // The screen as it would be drawn now.
  Image Shot();
  // What a camera sees, live or not, without effects and with the finest edges. A clear background stays
  // clear.
  Image Photograph(Camera& camera, glm::ivec2 size);

  // Draws a camera, live or not, into its target texture, without effects.
  void Render(Camera& camera, const Replacement& replacement = {});
  // Covers the destination, or the window, with one pass of a material that sees the source as "_MainTex" and
  // the size of its texels as "_MainTex_TexelSize".
  void Blit(std::shared_ptr<const Texture> source, const RenderTexture* destination, const Material& material,
            int pass = 0);
  void Copy(std::shared_ptr<const Texture> source, const RenderTexture* destination);
  Image Read(const RenderTexture& texture);
  // From a pool, to which it returns when nobody holds it. What it shows at first is undefined.
  std::shared_ptr<RenderTexture> Temporary(glm::ivec2 size, PixelFormat format = PixelFormat::Rgba8,
                                           DepthBuffer depth = DepthBuffer::None);
  // Whether half-float textures can be drawn into: as the device says, unless they are not allowed.
  bool SupportsHalfFloat();
  // For a device that has them, to draw as one that does not.
  void AllowHalfFloat(bool allowed) { m_allowsHalfFloat = allowed; }

 private:
  struct Pooled {
    std::shared_ptr<RenderTexture> texture;
    int idleFrames = 0;
  };

  Device& GetDevice();
  const Material& BuiltIn(std::shared_ptr<Material>& slot, std::string_view shader);
  void DrawScreen(const RenderTexture* screen);
  void DrawCamera(Camera& camera, const RenderTexture* destination);
  void DrawOverlay(const RenderTexture* screen);
  void Tidy();

  std::unique_ptr<Device> m_device;
  std::unique_ptr<ScenePainter> m_painter;
  std::function<void()> m_present;
  bool m_drawsUnseen = false;
  bool m_warmsUp = false;
  bool m_allowsHalfFloat = true;
  std::vector<Handle<SceneObject>> m_rehearsed;
  std::function<void(DrawList&)> m_fillOverlay;
  DrawList m_overlay;
  std::vector<Pooled> m_pool;
  Properties m_blitProperties;
  std::shared_ptr<Material> m_copy;
  std::shared_ptr<Material> m_overlayMaterial;
  std::string m_lastFailure;
};

}  // namespace velmo
