/*
 * Holds the table of scored exercises, finds a row by its clip name, and brings tilt or
 * acceleration onto the scale on which the targets' bounds are given.
 */
#include "training/interaction/motion_score.h"

#include <algorithm>

#include "character/gyro/gyro_controller.h"
#include "engine/input/motion.h"

namespace velmo {
namespace {

using enum MotionScore::Measure;
using Target = MotionScore::Target;

// Down to 0.2, then up to 0.4 for the count. The gap between the bounds keeps a value trembling
// around one of them from counting again.
constexpr Target kCrunch[] = {{0.2f, false, 1}, {0.4f, true}};
constexpr Target kSideCrunch[] = {{0.3f, false, 1}, {0.5f, true}};
constexpr Target kSquat[] = {{0.4f, false, 1}, {0.6f, true}, {0.4f, false}};
constexpr Target kButtockBridge[] = {{0.58f, true, 1}, {0.42f, false}, {0.58f, true}};

// The rows and their target arrays are static, so pointers from FindMotionScore stay valid
// throughout.
constexpr MotionScore kScores[] = {
    {"Interaction_Crunch", Tilt, kCrunch},
    {"Interaction_SideCrunch_Right", Tilt, kSideCrunch},
    {"Interaction_SideCrunch_Left", Tilt, kSideCrunch},
    {"Interaction_Squat", Acceleration, kSquat},
    {"Interaction_ButtockBridge", Acceleration, kButtockBridge},
};

}  // namespace

const MotionScore* FindMotionScore(std::string_view clipName) {
  const auto* const found = std::ranges::find(kScores, clipName, &MotionScore::name);
  return found == std::end(kScores) ? nullptr : found;
}

// The two ranges meet at 0.5: 315 degrees gives 45 / 180 = 0.25, and 45 degrees gives 0.25 + 0.5 =
// 0.75.
float GyroAnglesXtoValue(float GyroAnglesX) {
  if (GyroAnglesX >= 270 && GyroAnglesX <= 360) return (GyroAnglesX - 270) / 180;
  if (GyroAnglesX >= 0 && GyroAnglesX <= 90) return GyroAnglesX / 180 + 0.5f;
  return 0;
}

float AccelerationToValue(Vec3 acceleration) { return 0.5f * glm::length(acceleration); }

float Measured(MotionScore::Measure measure) {
  if (measure == Tilt) return GyroAnglesXtoValue(Gyro::instance()->Pitch());
  return AccelerationToValue(Motion().Acceleration());
}

}  // namespace velmo
