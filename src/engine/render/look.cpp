/*
 * Resolves what a draw sees: `Find` looks up a uniform's value from the most specific source to
 * the most general, and `HasKeyword` tells which keywords apply.
 */
#include "engine/render/look.h"

#include "engine/service.h"

namespace velmo {

// The first source that has the name wins, even if its value is a null texture. Absent overrides
// are skipped.
const Properties::Value* Look::Find(std::string_view uniform) const {
  const Properties* const sources[] = {overrides[0],
                                       overrides[1],
                                       &material.properties,
                                       &Service<ShaderGlobals>().properties,
                                       &material.GetShader().defaults,
                                       &shader.defaults};
  for (const Properties* source : sources) {
    if (const Properties::Value* const value = source ? source->Find(uniform) : nullptr) return value;
  }
  return nullptr;
}

bool Look::HasKeyword(std::string_view keyword) const {
  // Derived from the texture that `Find` yields, not from the keyword sets.
  if (keyword == "TEXTURED") {
    const auto* const texture = std::get_if<std::shared_ptr<const Texture>>(Find("_MainTex"));
    return texture && *texture;
  }
  return material.keywords.Has(keyword) || Service<ShaderGlobals>().keywords.Has(keyword);
}

}  // namespace velmo
