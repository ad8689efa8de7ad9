/*
 * Keeps uniform values and switched-on keywords in small lists that are searched from the front,
 * with at most one entry to a name.
 */
#include "engine/render/properties.h"

#include <algorithm>

namespace velmo {

// The pointer lasts until a new name is added, which may move the values.
const Properties::Value* Properties::Find(std::string_view name) const {
  for (const auto& [key, value] : m_values) {
    if (key == name) return &value;
  }
  return nullptr;
}

Properties::Value& Properties::Slot(std::string_view name) {
  if (const Value* const value = Find(name)) return const_cast<Value&>(*value);
  // The zero vector only fills the place; Set assigns the real value, of whichever type, at once.
  return m_values.emplace_back(name, Vec4(0)).second;
}

Vec4 Properties::Vector(std::string_view name) const {
  // Null both for a missing name and for a value of another type, so either reads as zero.
  const Vec4* const vector = std::get_if<Vec4>(Find(name));
  return vector ? *vector : Vec4(0);
}

std::shared_ptr<const Texture> Properties::TextureOf(std::string_view name) const {
  const auto* const texture = std::get_if<std::shared_ptr<const Texture>>(Find(name));
  return texture ? *texture : nullptr;
}

void Keywords::Set(std::string_view keyword, bool on) {
  if (!on) return void(std::erase(m_on, keyword));
  if (!Has(keyword)) m_on.emplace_back(keyword);
}

bool Keywords::Has(std::string_view keyword) const { return std::ranges::find(m_on, keyword) != m_on.end(); }

}  // namespace velmo
