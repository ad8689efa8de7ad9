#pragma once

#include "character/effects/bokeh_effect.h"

namespace velmo {

// Blurs all that its camera sees.
class LayeredDepthOfFiled : public BokehEffect {
 public:
  LayeredDepthOfFiled() : BokehEffect("Hidden/HexBlur", 540, 0) {}

 protected:
  void Apply(const std::shared_ptr<RenderTexture>& source, const RenderTexture* destination) override {
    Scatter(source, destination, 0);
  }
};

}  // namespace velmo
