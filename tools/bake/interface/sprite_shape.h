#pragma once

#include <optional>

#include "engine/ui/paint/atlas.h"

namespace velmo::bake {

struct Theme {
  std::string atlas;  // its resource path
  Color accent = kWhite;
  Color gradientFrom = kWhite;
  Color gradientTo = kWhite;

  void Describe(FieldList& fields);
};

// A rounded rectangle that stretches, or with a size a disc or an icon. Lengths are in units.
struct SpriteShape {
  std::string name;
  float radius = 0;
  std::optional<float> size;
  std::string icon;
  // Each a colour, "accent" or "gradient".
  std::string fill = "#FFFFFF00";
  std::string stroke = "#FFFFFF";
  float strokeWidth = 0;
  bool shadow = false;

  void Describe(FieldList& fields);

  // As it lies in its own picture.
  Atlas::Entry Entry() const;
  Image Draw(const Theme& theme) const;
};

}  // namespace velmo::bake
