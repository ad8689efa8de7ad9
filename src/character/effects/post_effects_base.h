#pragma once

#include "engine/render/graphics.h"
#include "engine/render/image_effect.h"

namespace velmo {

// An image effect that switches itself off, with a warning, when one of its shaders is missing.
class PostEffectsBase : public ImageEffect {
 public:
  // Makes the materials that are missing; false when the effect cannot work.
  virtual bool CheckResources() = 0;

  // Copies the image through when the effect cannot work.
  void OnRenderImage(const std::shared_ptr<RenderTexture>& source, const RenderTexture* destination) final;

 protected:
  void OnStart() override { CheckResources(); }
  virtual void Apply(const std::shared_ptr<RenderTexture>& source, const RenderTexture* destination) = 0;

  bool CheckMaterial(std::shared_ptr<Material>& material, std::string_view shaderName);
  Camera& OwnCamera() const { return *Object().Get<Camera>(); }
};

}  // namespace velmo
