#pragma once

#include "character/effects/post_effects_base.h"

namespace velmo {

// What both depth-of-field effects share: a blur whose hexagonal highlights slowly turn.
class BokehEffect : public PostEffectsBase {
 public:
  int ReferencedBufferHeight;
  // Keys from left to right, eased between; the lower the curve, the wider the blur.
  std::vector<Vec2> BackgroundBlurCurve{{0, 1}, {1, 0}};
  float BackgroundBlurFactor;      // where the curve is read
  float BokehRotateSpeed = 0.73f;  // radians a second
  float BokehIntensity = 1.7f;

  void Describe(FieldList& fields) override;
  bool CheckResources() override { return CheckMaterial(m_material, m_shaderName); }

 protected:
  BokehEffect(std::string_view shaderName, int bufferHeight, float blurFactor)
      : ReferencedBufferHeight(bufferHeight), BackgroundBlurFactor(blurFactor), m_shaderName(shaderName) {}

  Material& BackgroundQuad() const { return *m_material; }
  // Twice through that pass of the material, by way of the buffer.
  void Scatter(const std::shared_ptr<RenderTexture>& source, const RenderTexture* destination, int pass);

 private:
  void TurnHexagon(float radians);

  std::string_view m_shaderName;
  std::shared_ptr<Material> m_material;
};

}  // namespace velmo
