#pragma once

#include "engine/render/material.h"

namespace velmo {

// All that decides the program of one draw and the values of its uniforms.
struct Look {
  const Shader& shader;
  int pass;
  const Material& material;
  const Properties* overrides[2];  // before the material's own; either may be null

  // From the overrides, the material, the globals or the shader's defaults; null when none has it.
  const Properties::Value* Find(std::string_view uniform) const;
  bool HasKeyword(std::string_view keyword) const;
};

}  // namespace velmo
