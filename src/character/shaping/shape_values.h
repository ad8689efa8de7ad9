#pragma once

#include "character/shaping/shape_parameters.h"

namespace velmo {

// A slider value for each parameter of the body, or of the face: normally 0 to 100, but never clamped.
class ShapeValues {
 public:
  // At their defaults.
  explicit ShapeValues(ShapeParameters parameters);

  // Fails on a name that is none of the parameters'.
  int& operator[](std::string_view name);
  ShapeParameters Parameters() const { return m_parameters; }
  // In the order of the parameters.
  std::span<const int> All() const { return m_values; }

 private:
  ShapeParameters m_parameters;
  std::vector<int> m_values;
};

}  // namespace velmo
