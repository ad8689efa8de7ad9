#pragma once

#include "engine/render/texture.h"
#include "engine/scene/component.h"

namespace velmo {

// Works on the picture of the Camera on its object. Several run in the order of the components.
class ImageEffect : public Component {
 public:
  // Before the camera draws.
  virtual void OnPreRender() {}
  // While this is false the picture passes by, at no cost.
  virtual bool ChangesImage() { return true; }
  // Whether it needs what the camera left in the globals "_CameraDepthTexture" and "_CameraClip" (near, far).
  virtual bool ReadsDepth() const { return false; }
  // Fills the whole destination, which is the window when it is null.
  virtual void OnRenderImage(const std::shared_ptr<RenderTexture>& source,
                             const RenderTexture* destination) = 0;
};

}  // namespace velmo
