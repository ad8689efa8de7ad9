#include "data/config/workout.h"

#include <gtest/gtest.h>

namespace velmo {
namespace {

// As the result page pays: the share of the award, cut down to whole gold.
int Gold(int seconds, int targetTime, int award) {
  Workout workout;
  workout.targetTime = targetTime;
  return static_cast<int>(workout.TrainedShare(seconds) * static_cast<float>(award));
}

TEST(WorkoutShare, GoldGrowsWithTheTimeTrainedUpToTheAwardAndIsNeverUndefined) {
  struct Case {
    int seconds, targetTime, award, gold;
  };
  for (const Case& c : {Case{300, 600, 25, 12}, Case{599, 600, 100, 99}, Case{900, 600, 25, 25},
                        Case{0, 600, 25, 0}, Case{0, 0, 25, 0}, Case{5, 0, 25, 25}, Case{5, -10, 25, 25}}) {
    EXPECT_EQ(Gold(c.seconds, c.targetTime, c.award), c.gold) << c.seconds << " of " << c.targetTime;
  }
}

}  // namespace
}  // namespace velmo
