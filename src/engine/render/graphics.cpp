/*
 * Draws the game's frames and single pictures on a device that is made when first needed.
 * `DrawFrame` picks the window or an unseen picture, and `DrawScreen` does the work: shadows,
 * rehearsals, cameras with a target texture, the main camera, then the overlay. `DrawCamera`
 * passes a camera's picture along its effects, using textures from the pool behind `Temporary`.
 * `GetDevice` has to run before `m_device` or `m_painter` is used, and `Tidy` ends the drawing by
 * ageing the pool.
 */
#include "engine/render/graphics.h"

#include <algorithm>

#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/host/host.h"
#include "engine/render/gl/device.h"
#include "engine/render/image_effect.h"
#include "engine/render/live_list.h"
#include "engine/render/scene_painter.h"

namespace velmo {
namespace {

glm::ivec2 ScreenSize() { return glm::max(CurrentHost().ScreenSize(), 1); }

// The effects that change a camera's picture, in order.
class EffectChain {
 public:
  // Liveness is tested again after `OnPreRender`, which may have changed it, and `ChangesImage` is
  // asked only then, so an effect can settle its answer in `OnPreRender`. The chain holds at most
  // eight effects; further ones are left out of it.
  explicit EffectChain(const Camera& camera) {
    for (const auto& component : camera.Object().Components()) {
      auto* const effect = dynamic_cast<ImageEffect*>(component.get());
      if (!effect || !effect->IsLive()) continue;
      effect->Guarded([&] { effect->OnPreRender(); });
      if (effect->IsLive() && effect->ChangesImage() && m_count < std::size(m_effects))
        m_effects[m_count++] = effect;
    }
  }

  std::span<ImageEffect* const> Effects() const { return {m_effects, m_count}; }
  bool ReadsDepth() const { return std::ranges::any_of(Effects(), &ImageEffect::ReadsDepth); }

 private:
  ImageEffect* m_effects[8];
  std::size_t m_count = 0;
};

}  // namespace

// Defined here because the header only declares `Device` and `ScenePainter`, and a `unique_ptr`
// needs the full type to delete its object.
Graphics::Graphics() = default;
Graphics::~Graphics() = default;

// The kind of context is settled once, on the first call, by whether a `present` function is set.
// Each call makes the context current again, so callers can draw straight away.
Device& Graphics::GetDevice() {
  if (!m_device) {
    m_device = std::make_unique<Device>(m_present ? Device::Context::Current : Device::Context::Windowless);
    m_painter = std::make_unique<ScenePainter>(*this, *m_device);
  }
  m_device->MakeCurrent();
  return *m_device;
}

const Material& Graphics::BuiltIn(std::shared_ptr<Material>& slot, std::string_view shader) {
  if (!slot) slot = Material::WithShader(shader);
  return *slot;
}

void Graphics::DrawToWindow(std::function<void()> present) {
  // A device that exists has already chosen its context, so this must come before anything is
  // drawn.
  if (m_device) Fail("the game already draws without a window");
  m_present = std::move(present);
}

void Graphics::DrawFrame() try {
  if (m_present) {
    DrawScreen(nullptr);
    m_present();
  } else if (m_drawsUnseen) {
    // The temporary pointer lives until the call returns. It keeps the count above 1, so the pool
    // cannot hand out the same texture for another use meanwhile.
    DrawScreen(Temporary(ScreenSize()).get());
    m_device->Finish();
  }
} catch (const std::exception& error) {
  // Logs a failure only when its text differs from the last one, or a fault that repeats would
  // fill the log at every frame. Frames that succeed in between do not reset this.
  if (std::exchange(m_lastFailure, error.what()) != error.what()) Log::Error("drawing: {}", error.what());
}

void Graphics::Finish() { GetDevice().Finish(); }

void Graphics::DrawScreenUnseen() { DrawScreen(Temporary(ScreenSize()).get()); }

std::size_t Graphics::ProgramsCompiled() { return GetDevice().ProgramsCompiled(); }

std::size_t Graphics::DrawingsOverStill() {
  GetDevice();
  return m_painter->DrawingsOverStill();
}

Image Graphics::Shot() {
  const std::shared_ptr<RenderTexture> screen = Temporary(ScreenSize());
  DrawScreen(screen.get());
  Image image = Read(*screen);
  for (Pixel& pixel : image.pixels) pixel.a = 255;
  return image;
}

Image Graphics::Photograph(Camera& camera, glm::ivec2 size) {
  // A picture of 300 by 200 is drawn at 900 by 600, and each final pixel is the mean of nine.
  constexpr int kOversampling = 3;
  const auto large = Temporary(size * kOversampling, PixelFormat::Rgba8, DepthBuffer::Attached);
  // The camera is borrowed: its target and smoothing are put back before the picture is read.
  const std::shared_ptr<RenderTexture> ownTarget = std::exchange(camera.targetTexture, large);
  const bool ownSmoothing = std::exchange(camera.smoothEdges, false);
  GetDevice();
  m_painter->DrawShadows();
  Render(camera);
  camera.smoothEdges = ownSmoothing;
  camera.targetTexture = ownTarget;
  const Image image = Read(*large);
  Tidy();
  return image.Shrunk(kOversampling);
}

void Graphics::DrawScreen(const RenderTexture* screen) {
  Device& device = GetDevice();
  // The flag is cleared before the work, as is the rehearsal list below, so a request that throws
  // is not repeated at the next frame.
  if (std::exchange(m_warmsUp, false)) device.WarmUp();
  m_painter->DrawShadows(Camera::Main().Get());
  for (const Handle<SceneObject>& object : std::exchange(m_rehearsed, {})) {
    if (!object) continue;
    for (const Handle<MeshRenderer>& renderer : object->GetAllBelow<MeshRenderer>(Inactive::Include))
      device.Rehearse(*renderer, Service<ShaderGlobals>().keywords);
  }
  // By index: an effect may enable a camera.
  const std::vector<Camera*>& cameras = LiveList<Camera>();
  // Cameras with a target texture go first, so that the main camera can show this frame's
  // textures. The list is the live one, so a camera enabled on the way is drawn in the same pass.
  for (std::size_t i = 0; i < cameras.size(); ++i) {
    if (cameras[i]->targetTexture) DrawCamera(*cameras[i], cameras[i]->targetTexture.get());
  }
  if (const Handle<Camera> main = Camera::Main()) {
    DrawCamera(*main, screen);
  } else {
    device.Target(screen);
    device.Clear({0, 0, 0, 1});
  }
  DrawOverlay(screen);
  Tidy();
}

void Graphics::DrawCamera(Camera& camera, const RenderTexture* destination) {
  const EffectChain chain(camera);
  // The camera's own buffers are used only while their size matches; otherwise a pooled texture
  // stands in.
  const bool ownBuffers = camera.targetBuffers && camera.targetBuffers->Size() == camera.PixelSize();
  // Draws straight into the destination when nothing needs the picture in between. The window, a
  // null destination, always takes the longer way through a texture and a copy.
  if (chain.Effects().empty() && destination && camera.smoothEdges && !ownBuffers)
    return m_painter->Draw(camera, *destination);

  const bool needsDepth = chain.ReadsDepth() || !camera.smoothEdges;
  std::shared_ptr<RenderTexture> picture =
      ownBuffers ? camera.targetBuffers
                 : Temporary(camera.PixelSize(), PixelFormat::Rgba8,
                             needsDepth ? DepthBuffer::Attached : DepthBuffer::None);
  m_painter->Draw(camera, *picture);
  Properties& globals = Service<ShaderGlobals>().properties;
  // Set before the effects run, since they read these globals. The depth is null when the picture
  // has none.
  globals.Set("_CameraDepthTexture", picture->Depth());
  globals.Set("_CameraClip", Vec3(camera.nearClip, camera.farClip, 0));

  if (chain.Effects().empty()) return Copy(picture, destination);
  for (ImageEffect* const effect : chain.Effects()) {
    // The last effect writes to the destination, the others to a texture of the same size. Moving
    // `next` into `picture` releases the old one, so two textures can serve a long chain: A to B,
    // B to A, A to the destination.
    std::shared_ptr<RenderTexture> next =
        effect == chain.Effects().back() ? nullptr : Temporary(picture->Size());
    effect->Guarded([&] { effect->OnRenderImage(picture, next ? next.get() : destination); });
    picture = std::move(next);
  }
}

void Graphics::DrawOverlay(const RenderTexture* screen) {
  if (!m_fillOverlay) return;
  m_overlay.Clear();
  m_fillOverlay(m_overlay);
  m_device->Target(screen);
  m_device->DrawFlat(m_overlay, BuiltIn(m_overlayMaterial, "Engine/Overlay"));
}

void Graphics::Render(Camera& camera, const Replacement& replacement) {
  if (!camera.targetTexture) Fail("the camera on {} has no target texture", camera.Object().Path());
  GetDevice();
  m_painter->Draw(camera, *camera.targetTexture, replacement);
}

void Graphics::Blit(std::shared_ptr<const Texture> source, const RenderTexture* destination,
                    const Material& material, int pass) {
  Device& device = GetDevice();
  // Read before `source` is moved away. A source of 256 by 128 gives a texel size of (1/256,
  // 1/128, 256, 128); a null one counts as 1 by 1.
  const Vec2 size = source ? source->Size() : glm::ivec2(1);
  m_blitProperties.Set("_MainTex_TexelSize", Vec4(1.0f / size, size));
  m_blitProperties.Set("_MainTex", std::move(source));
  device.Target(destination);
  device.DrawCover({material.GetShader(), pass, material, {&m_blitProperties}});
  // Lets go of the source. Otherwise these properties would hold it until the next blit and a
  // pooled texture would not count as free.
  m_blitProperties.Set("_MainTex", nullptr);
}

void Graphics::Copy(std::shared_ptr<const Texture> source, const RenderTexture* destination) {
  Blit(std::move(source), destination, BuiltIn(m_copy, "Engine/Copy"));
}

Image Graphics::Read(const RenderTexture& texture) { return GetDevice().Read(texture); }

// When half floats are not allowed, this answers without making a device.
bool Graphics::SupportsHalfFloat() { return m_allowsHalfFloat && GetDevice().SupportsHalfFloat(); }

std::shared_ptr<RenderTexture> Graphics::Temporary(glm::ivec2 size, PixelFormat format, DepthBuffer depth) {
  for (auto& [texture, idleFrames] : m_pool) {
    const bool fits = texture->Size() == glm::max(size, 1) && texture->Format() == format &&
                      (texture->Depth() != nullptr) == (depth == DepthBuffer::Attached);
    // The pool holds one reference itself, so a count above 1 means that the texture is in use.
    if (!fits || texture.use_count() > 1) continue;
    idleFrames = 0;
    return texture;
  }
  return m_pool.emplace_back(std::make_shared<RenderTexture>(size, format, depth)).texture;
}

void Graphics::Tidy() {
  constexpr int kLongestIdle = 8;
  std::erase_if(m_pool, [](Pooled& pooled) {
    // Counts only while nobody holds the texture, and `Temporary` resets the count. The ninth
    // tidying in a row without use removes it.
    return pooled.texture.use_count() == 1 && ++pooled.idleFrames > kLongestIdle;
  });
  m_device->ForgetTheDead();
}

}  // namespace velmo
