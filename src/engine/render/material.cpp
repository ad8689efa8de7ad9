/*
 * Makes materials from a shader, or from a JSON resource that names one. Decode has WithShader
 * build a material with the shader's own name, state and queue, then lets each key of the file
 * change it, with ReadProperty turning one JSON value into a uniform's value. A key or a property
 * that is not known ends the reading through Fail.
 */
#include "engine/render/material.h"

#include <nlohmann/json.hpp>

#include "engine/base/error.h"
#include "engine/base/json.h"

namespace velmo {
namespace {

void ReadProperty(const std::string& name, const Json& json, Material& material) {
  if (!material.HasProperty(name)) Fail("the shader {} has no \"{}\"", material.GetShader().name, name);
  if (json.is_string()) {
    const auto text = json.get<std::string>();
    if (text.starts_with('#')) return material.properties.Set(name, ParseColor(text));
    const std::shared_ptr<Texture> texture = Resources().Require<Texture>(text);
    texture->sampling.mipmaps = true;  // a surface in the scene is seen at any distance
    return material.properties.Set(name, texture);
  }
  // The JSON library treats a lone number as a sequence of one, so 0.3 becomes (0.3, 0, 0, 0) and
  // [0, 1] becomes (0, 1, 0, 0). The limit keeps the loop from writing past the vector.
  if (json.size() > 4) Fail("\"{}\" has more than four numbers", name);
  Vec4 vector{0};
  for (int i = 0; const Json& number : json) vector[i++] = number.get<float>();
  material.properties.Set(name, vector);
}

}  // namespace

// The first three members read the argument before it is moved from, which holds only while
// m_shader is declared after them.
Material::Material(std::shared_ptr<const Shader> shader)
    : name(shader->name), state(shader->state), queue(shader->queue), m_shader(std::move(shader)) {}

std::shared_ptr<Material> Material::WithShader(std::string_view shaderName) {
  std::shared_ptr<const Shader> shader = Shader::Find(shaderName);
  if (!shader) Fail("the shader {} is missing or broken", shaderName);
  return std::make_shared<Material>(std::move(shader));
}

std::shared_ptr<Material> Material::Decode(const ResourceFile& file) {
  const Json json = ParseJson(file.bytes);
  // Taken before the loop, because properties are checked against the shader wherever its key
  // stands.
  const std::shared_ptr<Material> material = WithShader(json.at("shader").get<std::string>());
  material->name = file.Name();
  for (const auto& [key, value] : json.items()) {
    if (key == "properties") {
      for (const auto& [name, property] : value.items()) ReadProperty(name, property, *material);
    } else if (key == "keywords") {
      for (const Json& keyword : value) material->keywords.Set(keyword.get<std::string>(), true);
    } else if (key == "doubleSided") {
      // False leaves the culling that the shader chose; it does not turn culling on.
      if (value.get<bool>()) material->state.cull = Cull::Off;
    } else if (key == "transparent") {
      if (value.get<bool>()) material->MakeTransparent();
    } else if (key == "order") {
      value.get_to(material->order);
    } else if (key != "shader") {
      Fail("unknown key \"{}\"", key);
    }
  }
  return material;
}

void Material::MakeTransparent() {
  state.blend = Blend::Alpha;
  queue = Queue::Transparent;
}

}  // namespace velmo
