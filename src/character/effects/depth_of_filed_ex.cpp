/*
 * Blurs the picture by its distance from the focus. Apply limits the settings, packs them into one
 * shader vector and draws a measured copy of the source, which Scatter then blurs. With
 * visualizeFocus the measured copy is shown instead.
 */
#include "character/effects/depth_of_filed_ex.h"

#include "engine/scene/fields.h"
#include "engine/service.h"

namespace velmo {
namespace {

enum Pass { kCircleOfConfusion, kScatter, kFocusView };

// At 1 the blur would grow infinitely fast.
constexpr float kWidestAperture = 0.999f;

}  // namespace

void DepthOfFiledEX::Describe(FieldList& fields) {
  BokehEffect::Describe(fields);
  fields.Add("visualizeFocus", visualizeFocus);
  fields.Add("focalZStartCurve", focalZStartCurve);
  fields.Add("focalLength", focalLength);
  fields.Add("focalSize", focalSize);
  fields.Add("aperture", aperture);
  fields.Add("focalTransform", focalTransform);
}

float DepthOfFiledEX::FocalDistance01() const {
  const Camera& camera = OwnCamera();
  // This share is counted from the camera itself, the one below from the near plane: near 0.5, far
  // 100.5 and a focal length of 5.5 give 0.05.
  if (focalTransform) return camera.WorldToViewport(focalTransform->Position()).z / camera.farClip;
  return (focalLength - camera.nearClip) / (camera.farClip - camera.nearClip);
}

void DepthOfFiledEX::Apply(const std::shared_ptr<RenderTexture>& source, const RenderTexture* destination) {
  // The limits are written back to the fields, so a setting out of range does not last beyond the
  // next image.
  aperture = std::max(aperture, 0.0f);
  focalSize = std::clamp(focalSize, 0.0f, 2.0f);
  // An aperture of 0 gives no growth, 0.6 gives 1.5, and the widest gives 999.
  const float growth = 1 / (1 - std::min(aperture, kWidestAperture)) - 1;
  Material& material = BackgroundQuad();
  material.properties.Set("_CurveParams", Vec4(focalZStartCurve, focalSize, growth, FocalDistance01()));

  Graphics& graphics = Service<Graphics>();
  const std::shared_ptr<RenderTexture> measured = graphics.Temporary(source->Size(), source->Format());
  graphics.Blit(source, measured.get(), material, kCircleOfConfusion);
  if (visualizeFocus) return graphics.Blit(measured, destination, material, kFocusView);
  Scatter(measured, destination, kScatter);
}

}  // namespace velmo
