/*
 * Writes a benchmark's goal into its counters: seconds and ratio even when zero, growth only when
 * positive.
 */
#include "goal.h"

namespace velmo {

void SetGoal(benchmark::State& state, const Goal& goal) {
  state.counters[kGoalSeconds] = goal.seconds;
  state.counters[kGoalRatio] = goal.ratio;
  if (goal.growth > 0) state.counters[kGoalGrowth] = goal.growth;
  if (goal.reference) state.SetLabel(goal.reference);
}

}  // namespace velmo
