#pragma once

#include <benchmark/benchmark.h>

namespace velmo {

// What a figure is held against in the table. Whatever is left out is not judged.
struct Goal {
  double seconds = 0;               // the longest that one iteration may take
  const char* reference = nullptr;  // another benchmark, which does the same work in the best known way
  double ratio = 0;                 // how many times as long as the reference it may take
};

// The goal travels to the table in two counters, and the reference in the label.
inline constexpr char kGoalSeconds[] = "goal seconds";
inline constexpr char kGoalRatio[] = "goal ratio";

void SetGoal(benchmark::State& state, const Goal& goal);

}  // namespace velmo
