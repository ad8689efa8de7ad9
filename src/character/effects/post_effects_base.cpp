/*
 * Puts a check of the resources before an effect's drawing: Apply runs only when the check
 * succeeds, and otherwise the image is copied through.
 */
#include "character/effects/post_effects_base.h"

#include "engine/base/log.h"
#include "engine/base/type_name.h"
#include "engine/service.h"

namespace velmo {

void PostEffectsBase::OnRenderImage(const std::shared_ptr<RenderTexture>& source,
                                    const RenderTexture* destination) {
  if (!CheckResources()) return Service<Graphics>().Copy(source, destination);
  Apply(source, destination);
}

bool PostEffectsBase::CheckMaterial(std::shared_ptr<Material>& material, std::string_view shaderName) {
  // A material once made is kept, so the check for each image costs no shader lookup.
  if (material) return true;
  if (std::shared_ptr<const Shader> shader = Shader::Find(shaderName)) {
    material = std::make_shared<Material>(std::move(shader));
    return true;
  }
  Log::Warning("{} on {} is disabled: it lacks the shader {}", TypeName(typeid(*this)), Object().Path(),
               shaderName);
  // Once the effect is off, the warning does not come back with each image.
  SetEnabled(false);
  return false;
}

}  // namespace velmo
