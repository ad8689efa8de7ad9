#pragma once

#include "character/effects/bokeh_effect.h"

namespace velmo {

// Blurs what lies before and behind the focus.
class DepthOfFiledEX : public BokehEffect {
 public:
  bool visualizeFocus = false;     // shows how much each pixel would be blurred
  float focalZStartCurve = 0.21f;  // how much the foreground is blurred, compared with the background
  float focalLength = 5.5f;
  float focalSize = 0.8f;  // the depth that stays sharp
  float aperture = 0.6f;
  Handle<SceneObject> focalTransform;  // in the place of `focalLength`

  DepthOfFiledEX() : BokehEffect("Hidden/DepthOfFieldEx", 1024, 0.9f) {}

  void Describe(FieldList& fields) override;
  bool ReadsDepth() const override { return true; }
  // The distance of the focus, as a share of the camera's range.
  float FocalDistance01() const;

 protected:
  void Apply(const std::shared_ptr<RenderTexture>& source, const RenderTexture* destination) override;
};

}  // namespace velmo
