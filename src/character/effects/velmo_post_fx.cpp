/*
 * Draws distortion, bloom and colour grading around the main camera's own rendering. Before it,
 * OnPreRender settles the buffer format and keeps a half-size distortion map; after it, Apply
 * makes the bloom from the source and joins everything in one uber pass. The map links the two
 * phases, as its presence switches the distortion on in the uber shader. Materials are indexed by
 * step, and CheckResources must have made them before anything is drawn with them.
 */
#include "character/effects/velmo_post_fx.h"

#include "engine/base/log.h"
#include "engine/host/host.h"
#include "engine/host/time.h"
#include "engine/scene/fields.h"
#include "engine/service.h"

namespace velmo {
namespace {

// By step.
constexpr std::string_view kShaders[] = {
    "Hidden/DepthTexture",
    "Hidden/DrawDepth",
    "Hidden/Distortion/DistortionMap",
    "Hidden/DownSample4X",
    "Hidden/BrightPassEx",
    "Hidden/DownSample",
    "Hidden/SampleBlurPassFilter",
    "Hidden/MultipleGaussPassFilterLQ",
    "Hidden/MultipleGaussPassFilterMQ",
    "Hidden/MultipleGaussPassFilterHQ",
    "Hidden/GaussCompositeEx",
    "Hidden/Uber",
};

// One for each bloom level; MakeBloom takes the number of levels from this list.
constexpr std::string_view kLevelSamplers[] = {"_MainTex0", "_MainTex1", "_MainTex2", "_MainTex3"};
constexpr int kBloomEdge = 256;
constexpr int kFramesPerDistortionMap = 3;
// The map is cleared to this, so it is what stays where nothing bends the picture.
constexpr Color kNoDistortion{0.5f, 0.5f, 0, 0};

}  // namespace

// A table of 16 slices is 256 by 16, and the root of 256 is 16.
bool VelmoPostFx::ValidDimensions(const Texture& table) {
  return table.Size().y == static_cast<int>(std::sqrt(table.Size().x));
}

void VelmoPostFx::Describe(FieldList& fields) {
  fields.Add("DebugDepthTex", DebugDepthTex);
  fields.Add("DebugDistortionMap", DebugDistortionMap);
  fields.Add("DebugBloomTex", DebugBloomTex);
  fields.Add("PostFXEnabled", PostFXEnabled);
  fields.Add("threshold", threshold);
  fields.Add("intensity", intensity);
  fields.Add("Quality", Quality);
  fields.Add("blurType", blurType);
  fields.Add("StandardBlurSize", StandardBlurSize);
  fields.Add("resolution", resolution);
  fields.Add("BlurMixCoeffH", BlurMixCoeffH);
  fields.Add("BlurMixCoeffM", BlurMixCoeffM);
  fields.Add("BlurMixCoeffL", BlurMixCoeffL);
  fields.Add("MixCoeff", MixCoeff);
  fields.Add("constrast", constrast);
  fields.Add("exposure", exposure);
  fields.Add("FXAA", FXAA);
  fields.Add("EdgeSharpness", EdgeSharpness);
  fields.Add("EdgeThreshold", EdgeThreshold);
  fields.Add("EdgeThresholdMin", EdgeThresholdMin);
  fields.Add("Distortion", Distortion);
  fields.Add("DepthLayers", DepthLayers);
  fields.Add("DistortionLayers", DistortionLayers);
  fields.Add("IsRadialBlur", IsRadialBlur);
  fields.Add("RadialBlurParam", RadialBlurParam);
  fields.Add("RadialBlurTex", RadialBlurTex);
  fields.Add("Is3DLut", Is3DLut);
  fields.Add("LutTex", LutTex);
  fields.Add("InvertG", InvertG);
  fields.Add("IsSepiatone", IsSepiatone);
  fields.Add("SepiaColor", SepiaColor);
  fields.Add("SepiaColorMask", SepiaColorMask);
  fields.Add("IsApllyPlayerMask", IsApllyPlayerMask);
  fields.Add("AlphaTex", AlphaTex);
  fields.Add("AlphaGaussTex", AlphaGaussTex);
}

// The main camera must not draw this layer itself; the helper camera draws it into the map.
void VelmoPostFx::OnCreate() { OwnCamera().cullingMask &= ~MaskOf(kDistortLayer); }

void VelmoPostFx::OnDisable() {
  // CheckResources makes the materials again when the effect is next used.
  m_materials = {};
  m_mapTexture.reset();
  // The handle is emptied too, so SetupUtilCamera makes a new camera when one is needed again.
  if (const Handle<Camera> camera = std::exchange(m_bufferCamera, {})) camera->Object().Destroy();
}

bool VelmoPostFx::CheckResources() {
  // This compares only the lengths; the order of the shaders must follow Step as well.
  static_assert(std::size(kShaders) == kStepCount);
  for (int step = 0; step < kStepCount; ++step) {
    // The materials made before a failure stay, and a later check passes over them.
    if (!CheckMaterial(m_materials[step], kShaders[step])) return false;
  }
  return true;
}

void VelmoPostFx::OnDestroy() {
  const Handle<Camera> camera = Object().Get<Camera>();
  // The camera may already be gone or have been given other buffers, so only this effect's own are
  // taken from it.
  if (camera && camera->targetBuffers == FBO_Custom) camera->targetBuffers.reset();
  FBO_Custom.reset();
}

// GLES 3 draws into 8-bit RGBA everywhere, so the narrower formats are never needed.
void VelmoPostFx::CheckCustomHDRSupport() {
  supportCustomHDRTextures = Service<Graphics>().SupportsHalfFloat();
  FBOFormat = supportCustomHDRTextures ? PixelFormat::HalfFloat : PixelFormat::Rgba8;
}

void VelmoPostFx::SetCustomCameraFBO() {
  // A screen without extent counts as one pixel, so that a texture can still be made.
  const glm::ivec2 screen = glm::max(CurrentHost().ScreenSize(), 1);
  if (FBO_Custom && FBO_Custom->Size() == screen) return;
  if (FBO_Custom) {
    Log::Info("FBO_Custom.width != rtW || FBO_Custom.height != rtH,  Create new FBO_Custom ");
    // Both references go before the new buffer is asked for, or they would keep the old one alive
    // beside it.
    OwnCamera().targetBuffers.reset();
    FBO_Custom.reset();
  }
  FBO_Custom = Service<Graphics>().Temporary(screen, FBOFormat, DepthBuffer::Attached);
  OwnCamera().targetBuffers = FBO_Custom;
}

void VelmoPostFx::OnPreRender() {
  if (!std::exchange(m_checkedHdr, true)) CheckCustomHDRSupport();
  if (!supportCustomHDRTextures) SetCustomCameraFBO();
  if (Distortion) return DrawDistortionMap();
  m_mapTexture.reset();
  // The helper camera shares the map, so it has to let go as well before the texture can be
  // released.
  if (m_bufferCamera) m_bufferCamera->targetTexture.reset();
}

Camera& VelmoPostFx::SetupUtilCamera() {
  if (!m_bufferCamera) {
    m_bufferCamera = SceneObject::Create("m_GlowCameraObject").Add<Camera>();
    // Disabled, the camera draws only when DrawDistortionMap renders it by hand.
    m_bufferCamera->SetEnabled(false);
    m_bufferCamera->smoothEdges = false;
  }
  // The main camera's matrices are copied for each drawing, so that the map lines up with the
  // picture.
  m_bufferCamera->customView = OwnCamera().ViewMatrix();
  m_bufferCamera->customProjection = OwnCamera().ProjectionMatrix();
  m_bufferCamera->background = kNoDistortion;
  m_bufferCamera->targetTexture = m_mapTexture;
  return *m_bufferCamera;
}

void VelmoPostFx::DrawDistortionMap() {
  if (!CheckResources()) return;
  Graphics& graphics = Service<Graphics>();
  const glm::ivec2 size = glm::max(OwnCamera().PixelSize() / 2, 1);
  // A new map holds anything at all, so it cannot wait for its turn.
  if (!m_mapTexture || m_mapTexture->Size() != size) {
    m_mapTexture = graphics.Temporary(size, PixelFormat::Rgba8, DepthBuffer::Attached);
  } else if (Time::Frame() % kFramesPerDistortionMap != 0) {
    // Otherwise an existing map is redrawn in one frame of three: frames 7 and 8 reuse what frame
    // 6 drew.
    return;
  }
  Camera& camera = SetupUtilCamera();
  // The first pass clears the map and draws both what hides and what bends.
  camera.cullingMask = DepthLayers | DistortionLayers;
  camera.clears = true;
  graphics.Render(camera, {&m_materials[kDrawDepth]->GetShader()});
  camera.cullingMask = DistortionLayers;
  // Clearing here would wipe out the depth of the first pass, by which bending objects behind
  // others are hidden.
  camera.clears = false;
  graphics.Render(camera, {&m_materials[kDistortionMap]->GetShader(), "Distortion"});
}

void VelmoPostFx::Apply(const std::shared_ptr<RenderTexture>& source, const RenderTexture* destination) {
  Graphics& graphics = Service<Graphics>();
  if (DebugDepthTex) {
    m_materials[kDepthTexture]->properties.Set("_CameraDepthTexture", m_mapTexture);
    return graphics.Blit(nullptr, destination, *m_materials[kDepthTexture]);
  }
  if (DebugDistortionMap) return graphics.Copy(m_mapTexture, destination);

  Material& uber = *m_materials[kUber];
  SetUberProperties();
  uber.properties.Set("_MainTex1", MakeBloom(source));
  // For the debug view a plain black texture takes the picture's place, so that the bloom shows
  // alone.
  graphics.Blit(DebugBloomTex ? Texture::Plain(Color(0)) : source, destination, uber, UberPass());
  // The material would otherwise keep the temporary bloom texture alive after this image.
  uber.properties.Set("_MainTex1", nullptr);
}

std::shared_ptr<RenderTexture> VelmoPostFx::Draw(std::shared_ptr<const Texture> source, glm::ivec2 size,
                                                 Step step, int pass) {
  Graphics& graphics = Service<Graphics>();
  // The caller holds the only reference to the result, so a texture lives just as long as a step
  // needs it.
  std::shared_ptr<RenderTexture> result = graphics.Temporary(size, FBOFormat);
  graphics.Blit(std::move(source), result.get(), *m_materials[step], pass);
  return result;
}

std::shared_ptr<RenderTexture> VelmoPostFx::Shrink(const std::shared_ptr<RenderTexture>& source,
                                                   glm::ivec2 size) {
  // The size of a texel is that of the source, not of the result: 1/1920 across for a width of
  // 1920.
  m_materials[kDownSample4X]->properties.Set("_texelSize", Vec3(1.0f / Vec2(source->Size()), 0));
  return Draw(source, size, kDownSample4X);
}

// The level is square and the picture is not, so the blur is shortened along the picture's longer side.
std::shared_ptr<RenderTexture> VelmoPostFx::Blur(const std::shared_ptr<RenderTexture>& level, int index,
                                                 float aspect) {
  const bool gauss = blurType == BlurType::GuassFilter;
  // The three Gauss steps stand in order of quality. Without the clamp, a quality of 3 would land
  // on kComposite.
  const Step step = gauss ? Step(kGaussBlurLow + std::clamp(static_cast<int>(Quality), 0, 2)) : kStandardBlur;
  // The Gauss shaders have a pass for each bloom level, the standard blur a single one for all.
  const int pass = gauss ? index : 0;
  const float reach = gauss ? 1 : StandardBlurSize * ResolutionScale();
  Properties& properties = m_materials[step]->properties;

  // A picture of 1920 by 1080 has an aspect of 0.5625, so the blur reaches 0.5625 across and 1
  // down; an upright one swaps the two.
  properties.Set("_scaler", Vec3(std::min(aspect, 1.0f) * reach, 0, 0));
  const std::shared_ptr<RenderTexture> across = Draw(level, level->Size(), step, pass);
  properties.Set("_scaler", Vec3(0, std::min(1 / aspect, 1.0f) * reach, 0));
  return Draw(across, level->Size(), step, pass);
}

std::shared_ptr<RenderTexture> VelmoPostFx::MakeBloom(const std::shared_ptr<RenderTexture>& source) {
  // At the low resolution the largest level is 128 pixels wide instead of 256, and the others
  // halve with it.
  const glm::ivec2 square(kBloomEdge * ResolutionScale());
  const float aspect = static_cast<float>(source->Size().y) / source->Size().x;
  Properties& composite = m_materials[kComposite]->properties;
  m_materials[kBrightPass]->properties.Set("_Scaler", intensity);
  m_materials[kBrightPass]->properties.Set("_Threshhold", threshold);

  // Shrinking in two steps, such as 1920 by 1080 to 480 by 270 and then to the square, takes in
  // more of the source than a single jump.
  std::shared_ptr<RenderTexture> level = Shrink(Shrink(source, source->Size() / 4), square);
  for (int i = 0; i < std::ssize(kLevelSamplers); ++i) {
    // Each level is made from the sharp one before it, not from its blurred copy: 256, 128, 64 and
    // 32 pixels. Only the first goes through the bright pass, so threshold and intensity apply
    // once.
    level = Draw(level, square >> i, i == 0 ? kBrightPass : kDownSample);
    composite.Set(kLevelSamplers[i], Blur(level, i, aspect));
  }
  composite.Set("coeff", Quality == EffectsQuality::Low      ? BlurMixCoeffL
                         : Quality == EffectsQuality::Middle ? BlurMixCoeffM
                                                             : BlurMixCoeffH);
  // No source is needed, as the composite reads the four levels from its samplers.
  std::shared_ptr<RenderTexture> bloom = Draw(nullptr, square, kComposite);
  // The levels are temporary, and the material would hold them until the next bloom.
  for (const std::string_view sampler : kLevelSamplers) composite.Set(sampler, nullptr);
  return bloom;
}

void VelmoPostFx::SetUberProperties() {
  Material& uber = *m_materials[kUber];
  uber.keywords.Set("_RADIAL_BLUR", IsRadialBlur);
  uber.keywords.Set("_DISTORTION", m_mapTexture != nullptr);

  Properties& properties = uber.properties;
  properties.Set("coeff", Vec3(MixCoeff, 0));
  properties.Set("_EdgeSharpness", EdgeSharpness);
  properties.Set("_EdgeThreshold", EdgeThreshold);
  properties.Set("_EdgeThresholdMin", EdgeThresholdMin);
  properties.Set("constrast", constrast);
  properties.Set("exposure", exposure);
  properties.Set("_DistortionTex", m_mapTexture);
  properties.Set("_RadialBlurTex", RadialBlurTex);
  properties.Set("_RadialBlurParam", RadialBlurParam);
  properties.Set("_AlphaTex", AlphaTex);
  properties.Set("_AlphaGaussTex", AlphaGaussTex);
  properties.Set("_SepiaColor", SepiaColor);
  properties.Set("_SepiaColorMaskTex", SepiaColorMask);
  // UberPass picks the table's pass only on this same condition, so values left from before do no
  // harm.
  if (!Is3DLut || !LutTex) return;

  const float steps = LutTex->Size().y;
  // Scale and offset put 0 and 1 on the centres of the first and last texels: with 16 steps,
  // 0.9375 and 0.03125 lead to 0.03125 and 0.96875.
  properties.Set("_ScaleRG", (steps - 1) / steps);
  properties.Set("_Offset", 1 / (2 * steps));
  properties.Set("_Dim", steps);
  properties.Set("_InvG", InvertG ? 1.0f : 0.0f);
  properties.Set("_LutTex", LutTex);
}

// The numbers are the uber shader's own passes and must keep step with it. The order of the tests
// is the priority: mask and sepia come before the lookup table, which has one pass whether FXAA is
// on or not.
int VelmoPostFx::UberPass() const {
  if (IsApllyPlayerMask && IsSepiatone) return FXAA ? 13 : 12;
  if (IsApllyPlayerMask) return FXAA ? 11 : 4;
  if (IsSepiatone) return FXAA ? 7 : 6;
  if (Is3DLut && LutTex) return 3;
  return FXAA ? 1 : 0;
}

}  // namespace velmo
