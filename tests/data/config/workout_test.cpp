/*
 * Checks the share of a workout's award that is earned, by turning it into whole gold for a range
 * of times and targets.
 */
#include "data/config/workout.h"

#include <gtest/gtest.h>

namespace velmo {
namespace {

// As the result page pays: the share of the award, cut down to whole gold.
int Gold(int seconds, int targetTime, int award, bool ranToEnd) {
  Workout workout;
  workout.targetTime = targetTime;
  // The cast drops the fraction: 300 of 600 seconds of a 25 award is 12.5 and pays 12.
  return static_cast<int>(workout.TrainedShare(seconds, ranToEnd) * static_cast<float>(award));
}

TEST(WorkoutShare, GoldGrowsWithTheTimeTrainedUpToTheAwardAndWithoutATargetOnlyAWholeWorkoutPays) {
  struct Case {
    int seconds, targetTime, award;
    bool ranToEnd;
    int gold;
  };
  // With a target, only time counts: 400 of 600 pays 20 of 30 even when run to the end, and 900 is
  // capped at the full award. With a target of zero or less, running to the end pays in full and
  // leaving pays nothing.
  for (const Case& c :
       {Case{300, 600, 25, false, 12}, Case{599, 600, 100, false, 99}, Case{900, 600, 25, false, 25},
        Case{0, 600, 25, false, 0}, Case{400, 600, 30, true, 20}, Case{0, 0, 25, false, 0},
        Case{5, 0, 25, false, 0}, Case{300, -10, 25, false, 0}, Case{300, 0, 25, true, 25},
        Case{0, -10, 25, true, 25}}) {
    EXPECT_EQ(Gold(c.seconds, c.targetTime, c.award, c.ranToEnd), c.gold)
        << c.seconds << " of " << c.targetTime << (c.ranToEnd ? ", to its end" : ", left");
  }
}

}  // namespace
}  // namespace velmo
