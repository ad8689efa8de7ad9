#pragma once

#include <string>

#include "bake/head/head_shape.h"
#include "engine/base/json.h"
#include "engine/render/image.h"

namespace velmo {
class SceneObject;
}

namespace velmo::bake {

// A coach's colours by name.
struct Palette {
  std::vector<std::pair<std::string, Color>> colors;

  // One of its names, or "#RRGGBB".
  Color operator[](std::string_view color) const;
};
void ReadField(const Json& json, Palette& palette, const SceneObject*);

// One move of a round brush, in millimetres of the front view.
struct Stroke {
  std::vector<Vec2> path;    // a spline; one point makes a dab
  std::vector<float> width;  // a spline along it
  float stretch = 1;         // makes the brush that much taller than wide
  float blur = 0;
  std::string color;
  float opacity = 1;
  bool inside = false;  // only where there is paint already
  // In place of the stroke itself, this many copies of a small one (a freckle, a hair), strewn over it.
  int scatter = 0;
  Vec2 speck{0};  // from its start to its end
  float speckWidth = 1;

  void Describe(FieldList& fields);
};

Image Draw(const std::vector<Stroke>& strokes, const Palette& palette, const Canvas& canvas);

// From -1 to 1, the same for the same two numbers on every machine.
float Noise(int item, int aspect);

}  // namespace velmo::bake
