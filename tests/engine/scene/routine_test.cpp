/*
 * Starts coroutines on a component, runs simulated time and counts how often they went on. `Tick`
 * serves most tests with whichever wait it is given.
 */
#include "engine/base/error.h"
#include "engine/host/time.h"
#include "support/engine_test.h"

namespace velmo {
namespace {

struct RoutineTest : EngineTest {
  Routine Tick(Wait wait, int* ticks) {
    // Counts after the wait, so a routine that was never resumed leaves 0.
    for (;; ++*ticks) co_await wait;
  }

  Component& owner = SceneObject::Create("Owner").Add<Component>();
};

TEST_F(RoutineTest, OnlyGameTimeStandsStillInAPause) {
  int game = 0, real = 0, frames = 0, ends = 0;
  owner.StartRoutine(Tick(Seconds(1), &game));
  owner.StartRoutine(Tick(RealSeconds(1), &real));
  owner.StartRoutine(Tick(NextFrame(), &frames));
  owner.StartRoutine(Tick(EndOfFrame(), &ends));
  RunSeconds(2);
  Time::SetScale(0);
  RunSeconds(3);
  // Five seconds at 60 frames give 300, and three of them were paused for game time.
  EXPECT_THAT((std::array{game, real, frames, ends}), testing::ElementsAre(2, 5, 300, 300));
}

TEST_F(RoutineTest, ASecondsTickDoesNotDriftAtAnOddFrameRate) {
  host.frameSeconds = 0.07;
  int ticks = 0;
  owner.StartRoutine(Tick(Seconds(1), &ticks));
  // A second is reached after 15 frames, at 1.05. Counting the next one from there would give 571
  // ticks, not 600.
  RunSeconds(600.5);
  EXPECT_EQ(ticks, 600);
}

TEST_F(RoutineTest, RoutinesStopThemselvesEachOtherAndWithTheirObject) {
  int stoppedByOther = 0, stoppedWithObject = 0, afterOwnStop = 0;
  const RoutineId other = owner.StartRoutine(Tick(NextFrame(), &stoppedByOther));
  owner.StartRoutine(Tick(NextFrame(), &stoppedWithObject));
  owner.After(NextFrame(), [&] { owner.StopRoutine(other); });
  // Takes pointers as parameters and captures nothing, since the lambda is gone once the routine
  // is suspended.
  owner.StartRoutine([](Component* self, int* steps) -> Routine {
    co_await Seconds(0.05);
    self->Object().SetActive(false);
    self->Object().SetActive(true);
    ++*steps;
    co_await NextFrame();
    ++*steps;
  }(&owner, &afterOwnStop));

  RunSeconds(1);
  // `other` ticks once before the later routine stops it. The second ticks for the three frames up
  // to 0.05 seconds. The last runs on past its own stop to the next wait and is not resumed.
  EXPECT_THAT((std::array{stoppedByOther, stoppedWithObject, afterOwnStop}), testing::ElementsAre(1, 3, 1));
}

Task<int> Half(int value) {
  co_await Seconds(1);
  if (value % 2) Fail("{} is odd", value);
  co_return value / 2;
}

TEST_F(RoutineTest, NestedTasksHandUpResultsAndErrors) {
  int value = 12;
  const RoutineId id = owner.StartRoutine([](int* number) -> Routine {
    for (;;) *number = co_await Half(*number);
  }(&value));
  RunSeconds(4);
  // 12 becomes 6, then 3; the third task fails before it returns, so 3 stays.
  EXPECT_EQ(value, 3);
  EXPECT_FALSE(owner.IsRunning(id));
  EXPECT_THAT(TakeErrors(), testing::ElementsAre("Component on Owner: 3 is odd"));
}

}  // namespace
}  // namespace velmo
