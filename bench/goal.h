#pragma once

#include <benchmark/benchmark.h>

namespace velmo {

// What a figure is held against in the table. Whatever is left out is not judged.
struct Goal {
  double seconds = 0;               // the longest that one iteration may take
  const char* reference = nullptr;  // another benchmark, which does the same work in the best known way
  double ratio = 0;                 // how many times as long as the reference it may take
  double growth = 0;                // the most, in megabytes, that the process may grow over the whole run
};

// The goal travels to the table in counters, and the reference in the label.
inline constexpr char kGoalSeconds[] = "goal seconds";
inline constexpr char kGoalRatio[] = "goal ratio";
// A benchmark with a growth goal reports how much it grew in this counter.
inline constexpr char kGoalGrowth[] = "goal growth";
inline constexpr char kGrowth[] = "MB grown";

void SetGoal(benchmark::State& state, const Goal& goal);

}  // namespace velmo
