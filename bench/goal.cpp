#include "goal.h"

namespace velmo {

void SetGoal(benchmark::State& state, const Goal& goal) {
  state.counters[kGoalSeconds] = goal.seconds;
  state.counters[kGoalRatio] = goal.ratio;
  if (goal.growth > 0) SetLimit(state, kGrowth, goal.growth);
  if (goal.reference) state.SetLabel(goal.reference);
}

void SetLimit(benchmark::State& state, const std::string& counter, double most) {
  state.counters[std::string(kLimitPrefix) + counter] = most;
}

}  // namespace velmo
