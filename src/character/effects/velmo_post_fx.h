#pragma once

#include <array>

#include "character/effects/post_effects_base.h"

namespace velmo {

// The main camera's bloom, distortion and colour grading.
class VelmoPostFx : public PostEffectsBase {
 public:
  enum class EffectsQuality { Low, Middle, High };
  enum class Resolution { Low = 0, High = 2 };
  enum class BlurType { StandardFilter, GuassFilter };

  // What is on it bends the picture behind it, and is not seen itself.
  static constexpr int kDistortLayer = 18;

  bool DebugDepthTex = false;
  bool DebugDistortionMap = false;
  bool DebugBloomTex = false;
  bool PostFXEnabled = true;

  float threshold = 0.65f;
  float intensity = 1.06f;
  EffectsQuality Quality = EffectsQuality::High;
  BlurType blurType = BlurType::GuassFilter;
  float StandardBlurSize = 1;
  Resolution resolution = Resolution::High;
  // The weights of the bloom's four levels, for each quality.
  Vec4 BlurMixCoeffH{0.24f, 0.24f, 0.28f, 0.225f};
  Vec4 BlurMixCoeffM{0.24f, 0.24f, 0.28f, 0.225f};
  Vec4 BlurMixCoeffL{0.3f, 0.3f, 0.26f, 0.15f};
  Vec2 MixCoeff{0.25f, 0.75f};  // the bloom's share on bright and on dark pixels

  float constrast = 2.1f;  // 1 leaves the picture as it is
  float exposure = 13;     // and so does 13 here

  bool FXAA = true;
  float EdgeSharpness = 4;
  float EdgeThreshold = 0.25f;
  float EdgeThresholdMin = 0.125f;

  bool Distortion = true;
  LayerMask DepthLayers = MaskOf(16);  // what hides the distortion behind it
  LayerMask DistortionLayers = MaskOf(kDistortLayer);

  bool IsRadialBlur = false;
  Vec4 RadialBlurParam{0.5f, 0.5f, 0.5f, 0};  // the centre, the strength, and the radius that stays sharp
  std::shared_ptr<Texture> RadialBlurTex;     // its red scales the strength

  bool Is3DLut = false;
  std::shared_ptr<Texture> LutTex;  // square slices side by side, one for each blue
  bool InvertG = true;              // green rises from the bottom row

  bool IsSepiatone = false;
  Color SepiaColor{0, 1, 0, 1};
  std::shared_ptr<Texture> SepiaColorMask;

  // Where the mask is red the picture gets neither bloom nor toning; the blurred one fades them out around
  // it.
  bool IsApllyPlayerMask = false;
  std::shared_ptr<Texture> AlphaTex;
  std::shared_ptr<Texture> AlphaGaussTex;

  // Found when it first draws, for the device is made only then. Without half floats the camera draws into
  // `FBO_Custom`, of the screen's size, in the best format that it has instead.
  bool supportCustomHDRTextures = true;
  PixelFormat FBOFormat = PixelFormat::HalfFloat;
  std::shared_ptr<RenderTexture> FBO_Custom;

  // Whether a texture has the shape of a lookup table.
  static bool ValidDimensions(const Texture& table);

  void Describe(FieldList& fields) override;
  bool CheckResources() override;
  void OnPreRender() override;
  bool ChangesImage() override { return PostFXEnabled; }

 protected:
  void OnCreate() override;
  void OnDisable() override;
  void OnDestroy() override;
  void Apply(const std::shared_ptr<RenderTexture>& source, const RenderTexture* destination) override;

 private:
  enum Step {
    kDepthTexture,
    kDrawDepth,
    kDistortionMap,
    kDownSample4X,
    kBrightPass,
    kDownSample,
    kStandardBlur,
    kGaussBlurLow,  // then one for each higher quality
    kComposite = kGaussBlurLow + 3,
    kUber,
    kStepCount
  };

  void CheckCustomHDRSupport();
  void SetCustomCameraFBO();
  Camera& SetupUtilCamera();
  void DrawDistortionMap();
  std::shared_ptr<RenderTexture> Draw(std::shared_ptr<const Texture> source, glm::ivec2 size, Step step,
                                      int pass = 0);
  std::shared_ptr<RenderTexture> Shrink(const std::shared_ptr<RenderTexture>& source, glm::ivec2 size);
  std::shared_ptr<RenderTexture> Blur(const std::shared_ptr<RenderTexture>& level, int index, float aspect);
  std::shared_ptr<RenderTexture> MakeBloom(const std::shared_ptr<RenderTexture>& source);
  float ResolutionScale() const { return resolution == Resolution::Low ? 0.5f : 1; }
  void SetUberProperties();
  int UberPass() const;

  std::array<std::shared_ptr<Material>, kStepCount> m_materials;
  Handle<Camera> m_bufferCamera;
  std::shared_ptr<RenderTexture> m_mapTexture;
  bool m_checkedHdr = false;
};

}  // namespace velmo
