/*
 * Pairs each shape parameter with a slider value by position: the name is searched among the
 * parameters, and the index found picks the value.
 */
#include "character/shaping/shape_values.h"

#include <algorithm>

#include "engine/base/error.h"

namespace velmo {

ShapeValues::ShapeValues(ShapeParameters parameters) : m_parameters(parameters) {
  // Filled in the parameters' order, which the lookup by name relies on.
  for (const ShapeParameter& parameter : parameters) m_values.push_back(parameter.defaultValue);
}

int& ShapeValues::operator[](std::string_view name) {
  const auto parameter = std::ranges::find(m_parameters, name, &ShapeParameter::name);
  if (parameter == m_parameters.end()) Fail("there is no shape parameter \"{}\"", name);
  return m_values[parameter - m_parameters.begin()];
}

}  // namespace velmo
