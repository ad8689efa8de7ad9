/*
 * Pins down the conventions of the rotation helpers: axis order, handedness and the range of
 * angles read back.
 */
#include "engine/base/math.h"

#include <gtest/gtest.h>

namespace velmo {
namespace {

TEST(MathTest, EulerAnglesTurnAboutZThenXThenYInALeftHandedSpace) {
  EXPECT_LT(Angle(FromEuler({0, 90, 0}) * kForward, kRight), 0.01f);
  EXPECT_LT(Angle(FromEuler({90, 0, 0}) * kForward, -kUp), 0.01f);
  // Right goes to up about z, to forward about x and back to right about y. The reverse order
  // would end at -right.
  EXPECT_LT(Angle(FromEuler({90, 90, 90}) * kRight, kRight), 0.01f);
  EXPECT_LT(Angle(LookRotation({1, 1, 0}), FromEuler({-45, 90, 0})), 0.01f);
}

TEST(MathTest, EulerAnglesReadBackFromZeroTo360) {
  // {0, 180, 0} must not come back as the equal rotation {180, 0, 180}. In the last case y and z
  // turn about the same axis, and the whole turn is read as y.
  const std::pair<Vec3, Vec3> kCases[] = {{{5, 200, 0}, {5, 200, 0}},
                                          {{-10, -20, -30}, {350, 340, 330}},
                                          {{0, 180, 0}, {0, 180, 0}},
                                          {{-90, 30, 0}, {270, 30, 0}}};
  for (const auto& [given, read] : kCases) EXPECT_LT(glm::distance(ToEuler(FromEuler(given)), read), 0.01f);
}

}  // namespace
}  // namespace velmo
