#pragma once

#include "engine/render/shader.h"

namespace velmo {

// A shader with values for it. As a resource:
//
//   {
//     "shader": "Character",
//     "properties": {"_Color": "#FF7A59", "_Rim": 0.3, "_Offset": [0, 1], "_MainTex": "Textures/Stripes"},
//     "keywords": ["USESWEAT"],
//     "doubleSided": false, "transparent": false, "order": 0
//   }
//
// A loaded material is shared by all who load it; copy it to change it for one.
class Material {
 public:
  static constexpr std::string_view kExtensions[] = {".json"};
  static std::shared_ptr<Material> Decode(const ResourceFile& file);

  explicit Material(std::shared_ptr<const Shader> shader);
  // Fails when there is no such shader.
  static std::shared_ptr<Material> WithShader(std::string_view shaderName);

  const Shader& GetShader() const { return *m_shader; }
  bool HasProperty(std::string_view property) const { return m_shader->HasUniform(property); }
  void MakeTransparent();

  std::string name;
  Properties properties;
  Keywords keywords;
  DrawState state;  // the shader's, at first
  Queue queue;
  int order = 0;  // within the queue, lower is drawn first, whatever the distance

 private:
  std::shared_ptr<const Shader> m_shader;
};

}  // namespace velmo
