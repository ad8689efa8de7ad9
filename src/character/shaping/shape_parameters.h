#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/base/math.h"

namespace velmo {

// The older skeletons' shaping bones point along y; those of the newer ones, along x.
enum class SkeletonVersion { Older, Newer };

// One number of one bone's local pose, which a slider takes from `min` at 0 to `max` at 100, and beyond.
struct ShapeEffect {
  enum Channel { ScaleX, ScaleY, ScaleZ, PositionX, PositionY, PositionZ, AngleX, AngleY, AngleZ, Scale };

  std::string bone;  // empty for the shaped object itself
  Channel channel;
  float min;
  float max;

  void Apply(int value, Transform& local) const;
};

struct ShapeParameter {
  std::string_view name;  // misspellings and all: it is the key in the shape files
  int defaultValue;
  std::vector<ShapeEffect> effects;
  std::optional<int> fileDefault;  // what a shape file that lacks it reads as, where that differs
};

using ShapeParameters = std::span<const ShapeParameter>;

// In the order of a shape file. They live as long as the program.
ShapeParameters BodyParameters(SkeletonVersion version = SkeletonVersion::Newer);
ShapeParameters FaceParameters();

// The sliders write absolute values, so this is the pose in which a bone must be modelled.
Transform WithDefaultShape(ShapeParameters parameters, std::string_view bone, Transform local);

}  // namespace velmo
