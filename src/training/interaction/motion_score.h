#pragma once

#include <span>
#include <string_view>

#include "engine/base/math.h"

namespace velmo {

// How a motion-sensor exercise is scored: a measure from 0 to 1, and the targets it must reach in turn. The
// second reached makes a repetition; after the last, the first comes round again.
struct MotionScore {
  enum class Measure { Tilt, Acceleration };

  struct Target {
    float bound;
    bool isMore;      // the measure must come up to the bound, else down to it
    float delay = 0;  // seconds before the target shows
  };

  static constexpr std::size_t kRepetitionTarget = 1;

  std::string_view name;  // the exercise's repetition clip
  Measure measure;
  std::span<const Target> targets;
};

// Null for any other name.
const MotionScore* FindMotionScore(std::string_view clipName);

// The tilt from the gyroscope object's pitch, in degrees from 0 up to 360: 270 (on its face) gives 0, 0 gives
// 0.5, 90 (on its back) gives 1, and anything between 90 and 270 gives 0.
float GyroAnglesXtoValue(float GyroAnglesX);
// Half the acceleration, in g; a device at rest gives 0.5.
float AccelerationToValue(Vec3 acceleration);

float Measured(MotionScore::Measure measure);

}  // namespace velmo
