#pragma once

#include <span>
#include <variant>

#include "engine/render/texture.h"

namespace velmo {

// Values for a shader's uniforms, by name. A float or a shorter vector is the beginning of a Vec4.
class Properties {
 public:
  using Value = std::variant<Vec4, Mat4, std::shared_ptr<const Texture>>;

  void Set(std::string_view name, float value) { Set(name, Vec4(value, 0, 0, 0)); }
  void Set(std::string_view name, Vec3 value) { Set(name, Vec4(value, 0)); }
  void Set(std::string_view name, Vec4 value) { Slot(name) = value; }
  void Set(std::string_view name, const Mat4& value) { Slot(name) = value; }
  // No texture samples as white.
  void Set(std::string_view name, std::shared_ptr<const Texture> value) { Slot(name) = std::move(value); }

  const Value* Find(std::string_view name) const;
  // Zero or null when it is not set.
  float Float(std::string_view name) const { return Vector(name).x; }
  Vec4 Vector(std::string_view name) const;
  std::shared_ptr<const Texture> TextureOf(std::string_view name) const;
  std::span<const std::pair<std::string, Value>> Values() const { return m_values; }

 private:
  Value& Slot(std::string_view name);

  std::vector<std::pair<std::string, Value>> m_values;
};

// Switches that choose among the variants of a shader.
class Keywords {
 public:
  void Set(std::string_view keyword, bool on);
  bool Has(std::string_view keyword) const;
  std::span<const std::string> On() const { return m_on; }

 private:
  std::vector<std::string> m_on;
};

// What holds for every material: its keywords are on, and its properties stand in for those that are not set.
struct ShaderGlobals {
  Properties properties;
  Keywords keywords;
};

}  // namespace velmo
